#include "support/typed_hash_map.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

namespace tarnvale {

struct TypedHashMap::Table {
  Kind keyKind;
  Kind valueKind;
  std::optional<HashBuckets<Entry>> buckets;  // none after FreeTable
};

namespace {

using Kind = TypedHashMap::Kind;
using Datum = TypedHashMap::Datum;
using Bytes = std::span<const std::byte>;

// The serial form, in little-endian words: "hash", key kind, value kind, entry count, a key slot
// and a value slot for each entry, then the data. A slot holds an integer itself, else the offset
// of a text with its NUL or of a byte set's block, or 0 for an empty one.
constexpr std::uint32_t kMagic = 0x68736168;
constexpr std::size_t kWord = 4;
constexpr std::size_t kHeaderSize = 4 * kWord;
constexpr std::size_t kEntrySize = 2 * kWord;
constexpr std::size_t kBlockHeaderSize = 2 * kWord;

// In the order of Datum's alternatives.
constexpr std::array kKinds = {Kind::kInteger, Kind::kText, Kind::kByteSet};

bool IsKnown(Kind kind) { return std::ranges::find(kKinds, kind) != kKinds.end(); }
Kind KindOf(const Datum& datum) { return kKinds[datum.index()]; }

Datum EmptyDatum(Kind kind) {
  if (kind == Kind::kText) return GbkText();
  if (kind == Kind::kByteSet) return ByteSet();
  return 0;
}

void AppendWord(ByteSet& out, std::size_t word) {
  for (std::size_t i = 0; i < kWord; ++i) out.push_back(static_cast<std::byte>(word >> 8 * i));
}

void AppendBytes(ByteSet& out, Bytes bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

std::uint32_t WordAt(Bytes form, std::size_t offset) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < kWord; ++i) {
    word |= std::to_integer<std::uint32_t>(form[offset + i]) << 8 * i;
  }
  return word;
}

ByteSet BlockOf(const ByteSet& bytes) {
  ByteSet block;
  AppendWord(block, 1);
  AppendWord(block, bytes.size());
  AppendBytes(block, bytes);
  return block;
}

std::uint32_t HashOf(const Datum& key) {
  if (const auto* text = std::get_if<GbkText>(&key)) {
    return HashBackwards(std::as_bytes(std::span(text->Bytes())));
  }
  if (const auto* bytes = std::get_if<ByteSet>(&key)) {
    // Counted from the block's header, not from the bytes: saved tables are in that order.
    const ByteSet block = BlockOf(*bytes);
    return HashBackwards(Bytes(block).first(bytes->size()));
  }
  return static_cast<std::uint32_t>(std::get<std::int32_t>(key));
}

// Appends the datum's data, if it has any, and gives its slot.
std::size_t SaveDatum(const Datum& datum, std::size_t dataStart, ByteSet& data) {
  if (const auto* integer = std::get_if<std::int32_t>(&datum)) {
    return static_cast<std::uint32_t>(*integer);
  }
  if (datum == EmptyDatum(KindOf(datum))) return 0;

  const std::size_t offset = dataStart + data.size();
  if (const auto* text = std::get_if<GbkText>(&datum)) {
    AppendBytes(data, std::as_bytes(std::span(text->Bytes().c_str(), text->Size() + 1)));
  } else {
    AppendBytes(data, BlockOf(std::get<ByteSet>(datum)));
  }
  return offset;
}

// How much of the data area the datum takes.
std::size_t DataSize(const Datum& datum) {
  ByteSet data;
  SaveDatum(datum, 0, data);
  return data.size();
}

// No result when the slot leads outside the form.
std::optional<Datum> LoadDatum(Bytes form, Kind kind, std::uint32_t slot) {
  if (kind == Kind::kInteger) return static_cast<std::int32_t>(slot);
  if (slot == 0) return EmptyDatum(kind);
  if (slot >= form.size()) return std::nullopt;

  const Bytes rest = form.subspan(slot);
  if (kind == Kind::kText) {
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    const std::size_t end = text.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    return GbkText(text.substr(0, end));
  }
  if (rest.size() < kBlockHeaderSize) return std::nullopt;
  const std::uint32_t size = WordAt(rest, kWord);
  if (size > rest.size() - kBlockHeaderSize) return std::nullopt;
  const Bytes bytes = rest.subspan(kBlockHeaderSize, size);
  return ByteSet(bytes.begin(), bytes.end());
}

auto HasKey(const Datum& key) {
  return [&key](const TypedHashMap::Entry& entry) { return entry.key == key; };
}

std::vector<Datum> Column(const std::vector<TypedHashMap::Entry>& entries,
                          Datum TypedHashMap::Entry::*field) {
  std::vector<Datum> column;
  column.reserve(entries.size());
  for (const TypedHashMap::Entry& entry : entries) column.push_back(entry.*field);
  return column;
}

}  // namespace

bool TypedHashMap::Create(Kind keyKind, Kind valueKind, int capacity, float loadFactor) {
  Detach();
  if (IsKnown(valueKind)) valueKind_ = valueKind;
  if (!IsKnown(keyKind) || !IsKnown(valueKind) || !IsValidTableShape(capacity, loadFactor)) {
    return false;
  }
  table_ =
      std::make_shared<Table>(Table{keyKind, valueKind, HashBuckets<Entry>(capacity, loadFactor)});
  return true;
}

bool TypedHashMap::Load(const ByteSet& form) {
  Detach();
  if (form.size() < kHeaderSize || WordAt(form, 0) != kMagic) return false;
  const auto keyKind = static_cast<Kind>(WordAt(form, kWord));
  const auto valueKind = static_cast<Kind>(WordAt(form, 2 * kWord));
  const std::uint32_t count = WordAt(form, 3 * kWord);
  if (count > (form.size() - kHeaderSize) / kEntrySize) return false;
  const int capacity = static_cast<int>(count) + kDefaultBucketCount;
  TypedHashMap loaded;
  if (!loaded.Create(keyKind, valueKind, capacity)) return false;

  // Slots that share their data could make a small form fill the memory.
  std::size_t accounted = kHeaderSize + count * kEntrySize;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t slots = kHeaderSize + i * kEntrySize;
    const std::optional<Datum> key = LoadDatum(form, keyKind, WordAt(form, slots));
    const std::optional<Datum> value = LoadDatum(form, valueKind, WordAt(form, slots + kWord));
    if (key && value) accounted += DataSize(*key) + DataSize(*value);
    if (!key || !value || accounted > form.size()) return false;
    loaded.Put(*key, *value);
  }
  SetHandle(loaded.GetHandle());
  return true;
}

bool TypedHashMap::IsCreated() const { return table_ && table_->buckets; }

void TypedHashMap::SetHandle(Handle table) {
  table_ = std::move(table);
  if (table_) valueKind_ = table_->valueKind;
}

void TypedHashMap::FreeTable() {
  if (table_) table_->buckets.reset();
  Detach();
}

std::size_t TypedHashMap::Count() const { return IsCreated() ? table_->buckets->Count() : 0; }

TypedHashMap::PutResult TypedHashMap::Put(const Datum& key, const Datum& value) {
  if (!IsCreated() || KindOf(key) != table_->keyKind || KindOf(value) != table_->valueKind) {
    return PutResult::kRefused;
  }
  if (Entry* entry = Find(key)) {
    entry->value = value;
    return PutResult::kReplaced;
  }
  if (table_->buckets->IsFull()) table_->buckets->Grow();
  table_->buckets->Add(HashOf(key), {key, value});
  return PutResult::kAdded;
}

Datum TypedHashMap::Get(const Datum& key) const {
  if (const Entry* entry = Find(key)) return entry->value;
  return EmptyDatum(valueKind_);
}

bool TypedHashMap::ContainsValue(const Datum& value) const {
  bool found = false;
  if (IsCreated()) {
    table_->buckets->ForEach([&](const Entry& entry) { found = found || entry.value == value; });
  }
  return found;
}

void TypedHashMap::Remove(const Datum& key) {
  if (IsCreated()) table_->buckets->Remove(HashOf(key), HasKey(key));
}

std::vector<TypedHashMap::Entry> TypedHashMap::Entries() const {
  std::vector<Entry> entries;
  if (IsCreated()) table_->buckets->ForEach([&](const Entry& entry) { entries.push_back(entry); });
  return entries;
}

std::vector<Datum> TypedHashMap::Keys() const { return Column(Entries(), &Entry::key); }
std::vector<Datum> TypedHashMap::Values() const { return Column(Entries(), &Entry::value); }

ByteSet TypedHashMap::Save() const {
  ByteSet form;
  if (!IsCreated()) return form;
  AppendWord(form, kMagic);
  AppendWord(form, static_cast<std::size_t>(table_->keyKind));
  AppendWord(form, static_cast<std::size_t>(table_->valueKind));
  AppendWord(form, Count());

  const std::size_t dataStart = kHeaderSize + Count() * kEntrySize;
  ByteSet data;
  table_->buckets->ForEach([&](const Entry& entry) {
    AppendWord(form, SaveDatum(entry.key, dataStart, data));
    AppendWord(form, SaveDatum(entry.value, dataStart, data));
  });
  AppendBytes(form, data);
  return form;
}

void TypedHashMap::ForEach(const std::function<bool(const Datum&, const Datum&)>& routine) const {
  for (const Entry& entry : Entries()) {
    if (routine(entry.key, entry.value)) return;
  }
}

TypedHashMap::Entry* TypedHashMap::Find(const Datum& key) const {
  return IsCreated() ? table_->buckets->Find(HashOf(key), HasKey(key)) : nullptr;
}

}  // namespace tarnvale
