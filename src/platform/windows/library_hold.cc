#include "platform/library_hold.h"

#include <windows.h>

namespace tarnvale {
namespace {

// Nothing tells when a host's thread has taken its last few steps out of an export, and only a
// thread that never returns can free the code that it runs.
DWORD WINAPI LetGo(void* library) {
  constexpr DWORD kGraceMilliseconds = 2000;
  Sleep(kGraceMilliseconds);
  FreeLibraryAndExitThread(static_cast<HMODULE>(library), 0);
}

}  // namespace

LibraryHold::LibraryHold() {
  HMODULE library = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&LetGo),
                     &library);
  library_ = library;
}

LibraryHold::~LibraryHold() {
  if (HANDLE thread = CreateThread(nullptr, 0, LetGo, library_, 0, nullptr)) CloseHandle(thread);
}

}  // namespace tarnvale
