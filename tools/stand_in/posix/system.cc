#include "stand_in/system.h"

#include <dlfcn.h>
#include <unistd.h>

#include <iostream>
#include <stdexcept>

namespace tarnvale {

SharedLibrary::SharedLibrary(const Path& file) : handle_(dlopen(file.c_str(), RTLD_NOW)) {
  if (handle_ == nullptr) throw std::runtime_error(dlerror());
}

SharedLibrary::~SharedLibrary() { dlclose(handle_); }

void* SharedLibrary::Find(const char* name) const {
  void* address = dlsym(handle_, name);
  if (address == nullptr) throw std::runtime_error(dlerror());
  return address;
}

bool InputIsTerminal() { return isatty(STDIN_FILENO) != 0; }

std::optional<std::string> ReadLine() {
  std::string line;
  if (!std::getline(std::cin, line)) return std::nullopt;
  return line;
}

void Print(std::string_view text) { std::cout << text << std::flush; }

}  // namespace tarnvale
