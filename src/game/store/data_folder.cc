/*
 * Derives the data folder from the host's folder and lists it ahead of its sub-folders, so that a
 * walk in order meets the parent first.
 */
#include "game/store/data_folder.h"

#include "support/paths.h"

namespace tarnvale {

Path DataFolder(const Path& hostFolder) {
  return hostFolder / ToPath("插件数据"_gbk) / ToPath(PluginName());
}

std::vector<Path> StoreFolders(const Path& dataFolder) {
  std::vector<Path> folders = {dataFolder};
  for (const GbkText& name : {"修仙宗门"_gbk, "修仙设置"_gbk, "修仙好友"_gbk, "修仙补偿"_gbk}) {
    folders.push_back(dataFolder / ToPath(name));
  }
  return folders;
}

}  // namespace tarnvale
