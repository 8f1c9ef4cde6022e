#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

// What a stand-in host needs of the operating system and the plug-in itself does not.

namespace tarnvale {

class SharedLibrary {
 public:
  // Both throw std::runtime_error for what is not there.
  explicit SharedLibrary(const Path& file);
  void* Find(const char* name) const;

  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  ~SharedLibrary();

 private:
  void* handle_;
};

// Standard input and output in UTF-8, whether they are a terminal or a pipe.
bool InputIsTerminal();
std::optional<std::string> ReadLine();
void Print(std::string_view text);

}  // namespace tarnvale
