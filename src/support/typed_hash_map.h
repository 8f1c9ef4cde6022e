#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "support/gbk_text.h"
#include "support/hash_buckets.h"

namespace tarnvale {

using ByteSet = std::vector<std::byte>;

// A handle to a hash table whose keys are all of one kind and whose values are all of one kind.
// Copies share the table, which goes with its last holder. Without a table, or given a key or
// value of another kind, an operation does nothing. One thread uses a table at a time.
class TypedHashMap {
 public:
  // The numbers stand in the serial form.
  enum class Kind : std::int32_t { kInteger = 3, kText = 10, kByteSet = 11 };
  enum class PutResult { kRefused = -1, kAdded = 0, kReplaced = 1 };

  using Datum = std::variant<std::int32_t, GbkText, ByteSet>;
  struct Entry {
    Datum key;
    Datum value;

    bool operator==(const Entry&) const = default;
  };

  struct Table;
  using Handle = std::shared_ptr<Table>;

  TypedHashMap() = default;
  // Has no table either, but knows what Get is to give.
  explicit TypedHashMap(Kind valueKind) : valueKind_(valueKind) {}

  // Both let go of the previous table, also when they make no new one.
  bool Create(Kind keyKind, Kind valueKind, int capacity = kDefaultBucketCount,
              float loadFactor = kDefaultLoadFactor);
  bool Load(const ByteSet& form);

  bool IsCreated() const;
  Handle GetHandle() const { return table_; }
  void SetHandle(Handle table);
  void Detach() { table_.reset(); }
  // Unlike Detach, this takes the table from its other holders too.
  void FreeTable();

  std::size_t Count() const;
  PutResult Put(const Datum& key, const Datum& value);
  // The empty value of the map's kind for a missing key, also when the table has gone.
  Datum Get(const Datum& key) const;
  bool ContainsKey(const Datum& key) const { return Find(key) != nullptr; }
  bool ContainsValue(const Datum& value) const;
  void Remove(const Datum& key);

  // All in the table's order.
  std::vector<Entry> Entries() const;
  std::vector<Datum> Keys() const;
  std::vector<Datum> Values() const;
  ByteSet Save() const;

  // Stops when the routine returns true. The routine may change the table meanwhile.
  void ForEach(const std::function<bool(const Datum& key, const Datum& value)>& routine) const;

 private:
  Entry* Find(const Datum& key) const;

  Handle table_;
  Kind valueKind_ = Kind::kInteger;  // outlasts the table
};

}  // namespace tarnvale
