#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "harness/data_files.h"
#include "harness/recording_host.h"
#include "stand_in/plugin_module.h"

namespace tarnvale {

// The built module, loaded and enabled as a host would, with an empty data folder.
class LoadedModule : public testing::Test {
 public:
  using Convention = HostFunctions::Convention;

  LoadedModule() {
    std::filesystem::remove_all(files.Folder());
    Load();
  }
  ~LoadedModule() override { Unload(); }

  PluginModule::Greeting Load(Convention convention = Convention::kRemovesArguments) {
    Unload();
    plugin.emplace(ExecutableFolder().parent_path());
    PluginModule::Greeting greeting = plugin->Init(HostFunctions::ApiTable(convention));
    plugin->Enable();
    return greeting;
  }

  void Unload() {
    if (!plugin) return;
    plugin->Disable();
    plugin->Uninit();
    plugin.reset();
  }

  // In the files, for the next Enable.
  void SwitchBackupOn() const {
    files.Set("修仙设置/插件设置.ini", "Plugin", "BackupRoot", "备份");
    files.Set("修仙设置/修仙备份.ini", "修仙备份", "状态", "真");
  }

  const DataFiles files{ExecutableFolder() / u"插件数据" / "Tarnvale"};
  RecordingHost host;
  std::optional<PluginModule> plugin;
};

}  // namespace tarnvale
