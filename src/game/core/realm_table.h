#pragma once

#include <cstdint>

#include "support/gbk_text.h"

namespace tarnvale {

// A player's stored realm is a slot of the table below, 0 before the first, or a layer of the
// endless path.
//
//   1 to 40      eight realms of five stages
//   41 to 52     the twelve tribulations
//   53 to 155    the immortal ladder
//   200 to 302   the demon ladder, built like it
//   1000 + N     endless layer N
using Realm = std::int64_t;

inline constexpr Realm kFirstTribulation = 41;
inline constexpr Realm kLastTribulation = 52;
inline constexpr Realm kFirstImmortal = 53;
inline constexpr Realm kImmortalPeak = 155;
inline constexpr Realm kFirstDemon = 200;
inline constexpr Realm kDemonPeak = 302;
inline constexpr Realm kEndlessBase = 1000;

// A number without a realm has the empty name and needs 0.
struct RealmTable {
  static GbkText Name(Realm slot);
  // The cultivation that it takes to reach the realm. It is not spent.
  static std::int64_t Need(Realm slot);
};

struct BreakthroughOdds {
  int percent = 0;
  int loss = 0;  // of cultivation, on a failure

  // All zero for a realm that no breakthrough reaches.
  static BreakthroughOdds ToReach(Realm slot);
};

}  // namespace tarnvale
