#include "support/ini/ini_document.h"

#include <algorithm>
#include <utility>

namespace tarnvale {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A section up to this size is searched line by line: files with a section per player would
// spend more memory on indexes than on their text.
constexpr std::size_t kShortSection = 512;

std::uint32_t To32(std::size_t offset) { return static_cast<std::uint32_t>(offset); }

bool CanHold(const GbkText& section, const GbkText& key, const GbkText& value) {
  return CanHoldSectionName(section) && CanHoldKey(key) && CanHoldValue(value);
}

}  // namespace

auto IniDocument::SectionNameOf() const {
  return [this](Section section) { return LineAt(sectionStarts_[section]).name; };
}

auto IniDocument::KeyOf(Section section) const {
  return [this, base = sectionStarts_[section]](std::uint32_t offset) {
    return LineAt(base + offset).name;
  };
}

// Calls visit(start, line) for each line under the section's header.
template <typename Visit>
void IniDocument::Scan(Section section, Visit visit) const {
  const std::size_t end = EndOf(section);
  for (std::size_t start = LineAt(sectionStarts_[section]).next; start < end;) {
    const IniLine line = LineAt(start);
    visit(start, line);
    start = line.next;
  }
}

IniDocument::IniDocument(std::string bytes) : bytes_(std::move(bytes)) {
  for (std::size_t start = 0; start < bytes_.size();) {
    const IniLine line = LineAt(start);
    if (line.kind == IniLine::Kind::kSection) NoteSection(start);
    start = line.next;
  }
}

GbkText IniDocument::Get(const GbkText& section, const GbkText& key) const {
  const std::optional<std::size_t> start = FindItem(FindSection(section), key);
  return start ? GbkText(LineAt(*start).Value()) : GbkText();
}

std::vector<GbkText> IniDocument::SectionNames() const {
  std::vector<GbkText> names;
  names.reserve(sectionStarts_.size());
  for (const std::uint32_t start : sectionStarts_) names.emplace_back(LineAt(start).name);
  return names;
}

void IniDocument::ForEachLine(const GbkText& section,
                              const std::function<void(const IniLine&)>& visit) const {
  const std::optional<Section> found = FindSection(section);
  if (!found) return;
  Scan(*found, [&](std::size_t, const IniLine& line) {
    if (line.kind != IniLine::Kind::kIgnored) visit(line);
  });
}

IniDocument::Edit IniDocument::Set(const GbkText& section, const GbkText& key,
                                   const GbkText& value) {
  if (!CanHold(section, key, value)) return Edit::kRefused;
  const std::optional<Section> found = FindSection(section);
  const std::optional<std::size_t> start = FindItem(found, key);
  if (!start) {
    AppendItem(found ? *found : AppendSection(section), key, value);
    return Edit::kChanged;
  }

  const IniLine line = LineAt(*start);
  if (line.Value() == value.Bytes()) return Edit::kUnchanged;
  const std::string raw = ToRawValue(value);
  const std::uint32_t growth = To32(raw.size() - line.rawValue.size());
  Splice(*found, OffsetOf(line.rawValue), line.rawValue.size(), raw);
  if (const auto index = items_.find(*found); index != items_.end() && growth != 0) {
    index->second.ShiftAbove(To32(*start) - sectionStarts_[*found], growth);
  }
  return Edit::kChanged;
}

IniDocument::Edit IniDocument::SetAll(const GbkText& section, std::span<const IniItem> items) {
  const std::optional<Section> found = FindSection(section);
  std::vector<std::pair<std::size_t, const IniItem*>> changed;  // by the start of their lines
  std::vector<const IniItem*> added;
  for (const IniItem& item : items) {
    if (!CanHold(section, item.key, item.value)) return Edit::kRefused;
    const std::optional<std::size_t> start = FindItem(found, item.key);
    if (!start) {
      added.push_back(&item);
    } else if (LineAt(*start).Value() != item.value.Bytes()) {
      changed.emplace_back(*start, &item);
    }
  }

  if (!changed.empty()) {
    std::ranges::sort(changed);
    const std::size_t first = changed.front().first;
    std::size_t done = first;
    std::string stretch;
    for (const auto& [start, item] : changed) {
      const std::string_view old = LineAt(start).rawValue;
      stretch.append(bytes_, done, OffsetOf(old) - done).append(ToRawValue(item->value));
      done = OffsetOf(old) + old.size();
    }
    Splice(*found, first, done - first, stretch);
    items_.erase(*found);
  }
  for (const IniItem* item : added) Set(section, item->key, item->value);
  return changed.empty() && added.empty() ? Edit::kUnchanged : Edit::kChanged;
}

IniDocument::Edit IniDocument::Erase(const GbkText& section, const GbkText& key) {
  const std::optional<Section> found = FindSection(section);
  const std::optional<std::size_t> start = FindItem(found, key);
  if (!start) return Edit::kUnchanged;
  Splice(*found, *start, LineAt(*start).next - *start, {});
  items_.erase(*found);
  return Edit::kChanged;
}

std::size_t IniDocument::EndOf(Section section) const {
  return section + 1 < sectionStarts_.size() ? sectionStarts_[section + 1] : bytes_.size();
}

std::size_t IniDocument::OffsetOf(std::string_view part) const {
  return static_cast<std::size_t>(part.data() - bytes_.data());
}

std::optional<IniDocument::Section> IniDocument::FindSection(const GbkText& name) const {
  if (!CanHoldSectionName(name)) return std::nullopt;
  return sections_.Find(name.Bytes(), SectionNameOf());
}

std::optional<std::size_t> IniDocument::FindItem(std::optional<Section> within,
                                                 const GbkText& key) const {
  if (!within || !CanHoldKey(key)) return std::nullopt;
  const Section section = *within;
  const std::size_t base = sectionStarts_[section];

  auto index = items_.find(section);
  if (index == items_.end() && EndOf(section) - base <= kShortSection) {
    std::optional<std::size_t> first;
    Scan(section, [&](std::size_t start, const IniLine& line) {
      if (!first && gbk::EqualIgnoringCase(line.name, key.Bytes())) first = start;
    });
    return first;
  }

  if (index == items_.end()) {
    NameIndex keys;
    Scan(section, [&](std::size_t start, const IniLine& line) {
      if (line.kind == IniLine::Kind::kItem) keys.Add(To32(start - base), KeyOf(section));
    });
    index = items_.emplace(section, std::move(keys)).first;
  }
  const std::optional<std::uint32_t> offset = index->second.Find(key.Bytes(), KeyOf(section));
  if (!offset) return std::nullopt;
  return base + *offset;
}

void IniDocument::NoteSection(std::size_t start) {
  sectionStarts_.push_back(To32(start));
  sections_.Add(To32(sectionStarts_.size() - 1), SectionNameOf());
}

IniDocument::Section IniDocument::AppendSection(const GbkText& name) {
  EndLastLine();
  const std::size_t start = bytes_.size();
  bytes_.append("[").append(name.Bytes()).append("]").append(kLineEnd);
  NoteSection(start);
  return To32(sectionStarts_.size() - 1);
}

void IniDocument::AppendItem(Section section, const GbkText& key, const GbkText& value) {
  if (EndOf(section) == bytes_.size()) EndLastLine();

  // Blank lines and comments at a section's end belong to the next one, so go back over them.
  std::size_t lastLine = EndOf(section);
  do {
    const std::size_t breakBefore =
        lastLine < 2 ? std::string::npos : bytes_.find_last_of(kLineEnd, lastLine - 2);
    lastLine = breakBefore == std::string::npos ? 0 : breakBefore + 1;
  } while (LineAt(lastLine).kind == IniLine::Kind::kIgnored);

  const std::size_t start = LineAt(lastLine).next;
  Splice(section, start, 0, (key.Bytes() + '=' + ToRawValue(value)).append(kLineEnd));
  if (const auto index = items_.find(section); index != items_.end()) {
    index->second.Add(To32(start) - sectionStarts_[section], KeyOf(section));
  }
}

void IniDocument::EndLastLine() {
  if (!bytes_.empty() && !bytes_.ends_with('\n') && !bytes_.ends_with('\r')) bytes_ += kLineEnd;
}

// Keeps the later sections' starts right; the section's own index is the caller's care.
void IniDocument::Splice(Section section, std::size_t start, std::size_t size,
                         std::string_view bytes) {
  bytes_.replace(start, size, bytes);
  const std::uint32_t growth = To32(bytes.size() - size);
  if (growth == 0) return;
  for (Section later = section + 1; later < sectionStarts_.size(); ++later) {
    sectionStarts_[later] += growth;
  }
}

}  // namespace tarnvale
