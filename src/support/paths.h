#pragma once

#include "platform/file_system.h"
#include "support/gbk_text.h"

namespace tarnvale {

// The game spells paths as GBK texts with backslashes, on every platform.
Path ToPath(const GbkText& name);
GbkText FromPath(const Path& path);

// Creates the folder with all its missing parents. True when it exists afterwards.
inline bool MakeDirTree(const Path& folder, FileSystem& files = NativeFileSystem()) {
  return files.MakeFolders(folder);
}

}  // namespace tarnvale
