#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tarnvale {

// The game's generator. Its sequence is part of the rules: the pavilion's odds, for one, follow
// from the first draws after small seeds.
class Random {
 public:
  explicit Random(std::int64_t seed = 1) { Seed(seed); }

  // Only the low 32 bits count.
  void Seed(std::int64_t seed) { state_ = static_cast<std::uint32_t>(seed); }

  // A bound below 0 counts as 0 and reversed bounds are swapped. Equal bounds use up no draw, and
  // no result lies more than 32767 above the lower bound.
  std::int32_t Between(std::int32_t low, std::int32_t high) {
    low = std::max(low, 0);
    high = std::max(high, 0);
    if (low > high) std::swap(low, high);
    if (low == high) return low;
    return low + static_cast<std::int32_t>(Next() % (static_cast<std::uint32_t>(high - low) + 1));
  }

  // 0 to 32767.
  std::uint32_t Next() {
    state_ = state_ * 214013U + 2531011U;
    return state_ >> 16 & 0x7FFFU;
  }

 private:
  std::uint32_t state_ = 0;
};

}  // namespace tarnvale
