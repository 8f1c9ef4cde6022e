#pragma once

#include <cstdint>
#include <utility>

#include "game/store/game_store.h"
#include "support/format.h"
#include "support/gbk_text.h"
#include "support/numbers.h"

namespace tarnvale {

// Where one value lives. The records hand these out, so that commands know no file names.
// Like every record, an Item is a view that must not outlive its transaction.
class Item {
 public:
  Item(Transaction& store, GbkText file, GbkText section, GbkText key)
      : store_(&store),
        file_(std::move(file)),
        section_(std::move(section)),
        key_(std::move(key)) {}

  // An absent item is the empty text, 0 and false.
  GbkText Text() const { return store_->Read(file_, section_, key_); }
  GbkText WholeText() const { return store_->ReadWhole(file_, section_, key_); }
  std::int64_t Int64() const { return ToInt64(Text()); }
  std::int32_t Int32() const { return ToInt32(Text()); }
  bool IsTrue() const { return Text() == ToText(true); }
  bool FileExists() const { return store_->Exists(file_); }

  // Takes a text, a number or a flag.
  template <typename Value>
  void Set(const Value& value) const {
    store_->Write(file_, section_, key_, ToText(value));
  }
  void Add(std::int64_t amount) const { Set(SaturatingAdd(Int64(), amount)); }
  void Clear() const { Set(GbkText()); }
  void Delete() const { store_->DeleteIniKey(file_, section_, key_); }

 private:
  Transaction* store_;
  GbkText file_;
  GbkText section_;
  GbkText key_;
};

// An item goes into a reply as it is stored.
inline GbkText ToText(const Item& item) { return item.Text(); }

}  // namespace tarnvale
