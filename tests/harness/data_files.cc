/*
 * Gives tests access to a folder of GBK files, with names and text in UTF-8. Read and Write
 * convert whole files, while Set and All work on raw bytes. Parse builds on Read and SplitAt and
 * throws at a line it does not expect, so a lookup through it also checks the whole file.
 */
#include "harness/data_files.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "support/ini/ini_document.h"
#include "support/paths.h"

namespace tarnvale {

namespace fs = std::filesystem;

// A separator at the end adds no empty piece: "a|b|" gives "a" and "b". The separator must not be
// empty, or the loop would not advance. The pieces are copies, so they may outlive the text.
std::vector<std::string> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::size_t end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + separator.size());
  }
  return pieces;
}

std::string ReadBytes(const Path& file) {
  std::ostringstream bytes;
  // A file that cannot be opened reads as empty bytes.
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

void WriteBytes(const Path& file, std::string_view bytes) {
  // Flushed before the test of the stream, since an error at the later close would go unnoticed.
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

void PrintTo(const Snapshot& files, std::ostream* out) {
  for (const auto& [name, bytes] : files) *out << '\n' << name << ":\n" << GbkText(bytes).ToUtf8();
}

TemporaryFolder::TemporaryFolder() {
  do {
    path_ = fs::temp_directory_path() / u"tarnvale 한 ";
    path_ += std::to_string(std::random_device()());
  } while (!fs::create_directory(path_));
}

TemporaryFolder::~TemporaryFolder() { NativeFileSystem().Remove(path_); }

Path DataFiles::PathOf(Text file) const { return folder_ / ToPath(GbkText::FromUtf8(file)); }

std::string DataFiles::Read(Text file) const { return GbkText(ReadBytes(PathOf(file))).ToUtf8(); }

void DataFiles::Write(Text file, Text contents) const {
  WriteBytes(PathOf(file), GbkText::FromUtf8(contents).Bytes());
}

IniContents DataFiles::Parse(Text file) const {
  IniContents contents;
  std::map<std::string, std::string>* section = nullptr;
  for (const std::string& line : SplitAt(Read(file), "\r\n")) {
    // Comments are accepted only above the first section; further down, such a line is judged like
    // any other.
    if (section == nullptr && line.starts_with(';')) continue;
    const std::size_t equals = line.find('=');
    bool sound = line.find_first_of("\r\n") == std::string::npos;
    if (line.starts_with('[') && line.ends_with(']')) {
      const auto [entry, isNew] = contents.try_emplace(line.substr(1, line.size() - 2));
      section = &entry->second;
      sound = sound && isNew;
    } else {
      // A character that Unicode lacks reads as "?", so two such keys may look alike here.
      sound = sound && section != nullptr && equals != std::string::npos &&
              (section->emplace(line.substr(0, equals), line.substr(equals + 1)).second ||
               line.find('?') < equals);
    }
    if (!sound) throw std::runtime_error("stray line in " + file + (": " + line));
  }
  return contents;
}

void DataFiles::Set(Text file, Text section, Text key, Text value) const {
  // Works on the bytes and not on Read's text, where a character that Unicode lacks has already
  // become "?".
  IniDocument document(ReadBytes(PathOf(file)));
  document.Set(GbkText::FromUtf8(section), GbkText::FromUtf8(key), GbkText::FromUtf8(value));
  WriteBytes(PathOf(file), document.Bytes());
}

Snapshot DataFiles::All() const {
  Snapshot files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
    // Folders leave no trace in a snapshot, not even empty ones.
    if (entry.is_directory()) continue;
    files[FromPath(entry.path().lexically_relative(folder_)).ToUtf8()] = ReadBytes(entry.path());
  }
  return files;
}

}  // namespace tarnvale
