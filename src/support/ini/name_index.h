#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "support/gbk_text.h"

namespace tarnvale {

// Finds a number by its name, ignoring ASCII case. It stores four bytes a slot and no names:
// `nameOf(number)` reads them from the file's text, so the index stays smaller than the file.
class NameIndex {
 public:
  template <typename NameOf>
  std::optional<std::uint32_t> Find(std::string_view name, NameOf nameOf) const {
    const std::uint32_t slot = slots_[Probe(name, nameOf)];
    if (slot == kFree) return std::nullopt;
    return slot - 1;
  }

  // Of two numbers with equal names the first stays.
  template <typename NameOf>
  void Add(std::uint32_t number, NameOf nameOf) {
    if (4 * (count_ + 1) > 3 * slots_.size()) Grow(nameOf);
    std::uint32_t& slot = slots_[Probe(nameOf(number), nameOf)];
    if (slot != kFree) return;
    slot = number + 1;
    ++count_;
  }

  // Adds `delta`, modulo 2^32, to every number above `limit`.
  void ShiftAbove(std::uint32_t limit, std::uint32_t delta) {
    for (std::uint32_t& slot : slots_) slot += slot > limit + 1 ? delta : 0;
  }

 private:
  static constexpr std::uint32_t kFree = 0;  // any other slot holds its number plus 1

  template <typename NameOf>
  std::size_t Probe(std::string_view name, NameOf nameOf) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = gbk::HashIgnoringCase(name) & mask;
    while (slots_[at] != kFree && !gbk::EqualIgnoringCase(nameOf(slots_[at] - 1), name)) {
      at = (at + 1) & mask;
    }
    return at;
  }

  template <typename NameOf>
  void Grow(NameOf nameOf) {
    const auto old = std::exchange(slots_, std::vector<std::uint32_t>(2 * slots_.size(), kFree));
    for (const std::uint32_t slot : old) {
      if (slot != kFree) slots_[Probe(nameOf(slot - 1), nameOf)] = slot;
    }
  }

  std::vector<std::uint32_t> slots_ = std::vector<std::uint32_t>(8, kFree);  // a power of two
  std::size_t count_ = 0;
};

}  // namespace tarnvale
