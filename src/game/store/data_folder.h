#pragma once

#include <vector>

#include "platform/file_system.h"
#include "support/gbk_text.h"

namespace tarnvale {

inline const GbkText& PluginName() { return "Tarnvale"_gbk; }

// Where all of the game's files lie, given the folder of the host's executable.
Path DataFolder(const Path& hostFolder);

// The data folder itself, then its sub-folders.
std::vector<Path> StoreFolders(const Path& dataFolder);

}  // namespace tarnvale
