#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "support/gbk_text.h"
#include "support/ini/ini_line.h"
#include "support/ini/name_index.h"

namespace tarnvale {

struct IniItem {
  GbkText key;
  GbkText value;

  bool operator==(const IniItem&) const = default;
};

// The bytes of an INI file with an index into them. Of two equal sections or keys the first
// counts, and ASCII case is ignored. An edit leaves every other byte as it was. A name that a file
// cannot hold is absent. Even reading builds indexes, so one thread uses a document at a time.
class IniDocument {
 public:
  enum class Edit { kUnchanged, kChanged, kRefused };

  explicit IniDocument(std::string bytes = {});

  const std::string& Bytes() const { return bytes_; }

  // The empty text for an absent item.
  GbkText Get(const GbkText& section, const GbkText& key) const;

  std::vector<GbkText> SectionNames() const;

  // Every line of the section but blanks and comments, later twins of a key included.
  void ForEachLine(const GbkText& section, const std::function<void(const IniLine&)>& visit) const;

  Edit Set(const GbkText& section, const GbkText& key, const GbkText& value);

  // Like a Set for each item, but moves the text once. The keys must differ from each other.
  Edit SetAll(const GbkText& section, std::span<const IniItem> items);

  Edit Erase(const GbkText& section, const GbkText& key);

 private:
  // A section goes by its place in `sectionStarts_`.
  using Section = std::uint32_t;

  std::size_t EndOf(Section section) const;
  std::size_t OffsetOf(std::string_view part) const;
  IniLine LineAt(std::size_t start) const { return IniLine::Parse(bytes_, start); }
  template <typename Visit>
  void Scan(Section section, Visit visit) const;
  auto SectionNameOf() const;
  auto KeyOf(Section section) const;

  std::optional<Section> FindSection(const GbkText& name) const;
  std::optional<std::size_t> FindItem(std::optional<Section> within, const GbkText& key) const;

  void NoteSection(std::size_t start);
  Section AppendSection(const GbkText& name);
  void AppendItem(Section section, const GbkText& key, const GbkText& value);
  void EndLastLine();
  void Splice(Section section, std::size_t start, std::size_t size, std::string_view bytes);

  std::string bytes_;
  std::vector<std::uint32_t> sectionStarts_;
  NameIndex sections_;
  // Offsets of items from their section's start; only for long sections that were asked for.
  mutable std::unordered_map<Section, NameIndex> items_;
};

}  // namespace tarnvale
