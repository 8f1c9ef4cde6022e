#include "platform/library_hold.h"

#include <dlfcn.h>

namespace tarnvale {

LibraryHold::LibraryHold() {
  static const char inThisLibrary = 0;
  Dl_info info;
  if (dladdr(&inThisLibrary, &info) != 0) library_ = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
}

// A file can be replaced here while it is loaded, so nobody waits for the library to go.
LibraryHold::~LibraryHold() = default;

}  // namespace tarnvale
