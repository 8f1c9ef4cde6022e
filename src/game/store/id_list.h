#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "game/store/item.h"

namespace tarnvale {

// An item that holds a list as |3|7|12|. It is read and written whole, however long it grows.
// An absent list is an empty one.
class IdList {
 public:
  explicit IdList(Item item) : item_(std::move(item)) {}

  std::vector<GbkText> Ids(std::size_t count = GbkText::kAll) const;
  bool Contains(const GbkText& id) const;

  void Clear() const;
  void Append(const GbkText& id) const;
  // Removes the first `count` occurrences.
  void Remove(const GbkText& id, std::size_t count = 1) const;

 private:
  Item item_;
};

// Whether a text can be one field of a list whose entries are "field:field|".
bool CanBeListField(const GbkText& text);

}  // namespace tarnvale
