#include "stand_in/system.h"

#include <windows.h>

#include <iostream>
#include <stdexcept>

#include "platform/code_page.h"

namespace tarnvale {
namespace {

// A console speaks UTF-16, whatever its code page.
bool IsConsole(DWORD stream) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(stream), &mode);
}

}  // namespace

SharedLibrary::SharedLibrary(const Path& file) : handle_(LoadLibraryW(file.c_str())) {
  if (handle_ == nullptr) throw std::runtime_error("cannot load " + file.string());
}

SharedLibrary::~SharedLibrary() { FreeLibrary(static_cast<HMODULE>(handle_)); }

void* SharedLibrary::Find(const char* name) const {
  const FARPROC address = GetProcAddress(static_cast<HMODULE>(handle_), name);
  if (address == nullptr) throw std::runtime_error(std::string("no export ") + name);
  return reinterpret_cast<void*>(address);
}

bool InputIsTerminal() { return IsConsole(STD_INPUT_HANDLE); }

std::optional<std::string> ReadLine() {
  if (!InputIsTerminal()) {
    std::string line;
    return std::getline(std::cin, line) ? std::optional(line) : std::nullopt;
  }
  std::u16string line(4096, u'\0');
  DWORD count = 0;
  ReadConsoleW(GetStdHandle(STD_INPUT_HANDLE), line.data(), line.size(), &count, nullptr);
  if (count == 0) return std::nullopt;
  line.resize(count);
  return EncodeText(line.substr(0, line.find_first_of(u"\r\n")), kUtf8CodePage);
}

void Print(std::string_view text) {
  if (!IsConsole(STD_OUTPUT_HANDLE)) {
    std::cout << text << std::flush;
    return;
  }
  const std::u16string units = DecodeText(text, kUtf8CodePage);
  DWORD count = 0;
  WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), units.data(), units.size(), &count, nullptr);
}

}  // namespace tarnvale
