#pragma once

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "support/gbk_text.h"

// Files as an administrator sees them: from outside the game, and here in UTF-8.

namespace tarnvale {

inline void PrintTo(const GbkText& text, std::ostream* out) { *out << '"' << text.ToUtf8() << '"'; }

std::vector<std::string> SplitAt(std::string_view text, std::string_view separator);

std::string ReadBytes(const Path& file);
void WriteBytes(const Path& file, std::string_view bytes);

// Removed with all that it holds. Its name is outside GBK, as a host's folder may be.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const Path& Get() const { return path_; }

 private:
  Path path_;
};

// section -> key -> value
using IniContents = std::map<std::string, std::map<std::string, std::string>>;
// file name -> bytes
struct Snapshot : std::map<std::string, std::string> {};
void PrintTo(const Snapshot& files, std::ostream* out);

class DataFiles {
 public:
  using Text = const std::string&;

  explicit DataFiles(Path folder) : folder_(std::move(folder)) {}

  const Path& Folder() const { return folder_; }
  Path PathOf(Text file) const;

  std::string Read(Text file) const;
  void Write(Text file, Text contents) const;

  // A reader that shares no code with the game's. It knows only what the game writes, and throws
  // std::runtime_error at any other line and at a section or key that stands twice.
  IniContents Parse(Text file) const;
  std::string Get(Text file, Text section, Text key) const { return Parse(file)[section][key]; }
  void Set(Text file, Text section, Text key, Text value) const;

  Snapshot All() const;

 private:
  Path folder_;
};

}  // namespace tarnvale
