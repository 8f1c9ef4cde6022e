#include "support/ini/ini_utilities.h"

#include <utility>

#include "support/ini/ini_encoding.h"

namespace tarnvale {
namespace {

// The room of a listing: each entry takes its text and a terminator, and one more ends the list.
class ListingRoom {
 public:
  bool Take(std::size_t entrySize) {
    used_ += entrySize + 1;
    return used_ < kSize;
  }

 private:
  static constexpr std::size_t kSize = 32767;
  std::size_t used_ = 0;
};

IniDocument Open(const Path& file) {
  std::string bytes = NativeFileSystem().Read(file).value_or("");
  return IsSavedAsUnicode(bytes) ? IniDocument() : IniDocument(std::move(bytes));
}

std::vector<GbkText> ListSections(const IniDocument& document) {
  std::vector<GbkText> names;
  ListingRoom room;
  for (const GbkText& name : document.SectionNames()) {
    if (room.Take(name.Size())) names.push_back(name);
  }
  return names;
}

std::vector<IniItem> ListEntries(const IniDocument& document, const GbkText& section) {
  std::vector<IniItem> entries;
  ListingRoom room;
  document.ForEachLine(section, [&](const IniLine& line) {
    const std::size_t keySize = line.kind == IniLine::Kind::kItem ? line.name.size() + 1 : 0;
    if (room.Take(keySize + line.rawValue.size())) {
      entries.push_back({GbkText(line.name), GbkText(line.rawValue)});
    }
  });
  return entries;
}

}  // namespace

std::vector<GbkText> IniSectionNames(const Path& file) { return ListSections(Open(file)); }

std::vector<IniItem> IniSectionEntries(const Path& file, const GbkText& section) {
  return ListEntries(Open(file), section);
}

TypedHashMap& IniCache() {
  static TypedHashMap cache(TypedHashMap::Kind::kText);
  return cache;
}

void LoadIniIntoCache(const Path& file) {
  IniCache().Create(TypedHashMap::Kind::kText, TypedHashMap::Kind::kText);
  const IniDocument document = Open(file);
  for (const GbkText& section : ListSections(document)) {
    for (const auto& [key, value] : ListEntries(document, section)) {
      if (!value.Empty()) IniCache().Put(section + "."_gbk + key, value);
    }
  }
}

}  // namespace tarnvale
