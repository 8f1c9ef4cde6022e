#pragma once

#include "platform/clock.h"
#include "platform/file_system.h"

namespace tarnvale {

// What the plug-in takes from the machine. Tests bring their own.
struct Environment {
  FileSystem& files = NativeFileSystem();
  Clock& clock = NativeClock();
  Path hostFolder = ExecutableFolder();
};

}  // namespace tarnvale
