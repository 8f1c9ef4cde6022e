#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/store/sect_record.h"

namespace tarnvale {

struct SectLevel {
  int number;
  std::int64_t experienceToRise;  // a total to reach: a rise spends nothing
  std::int64_t signInReward;      // of cultivation and of spirit stones, each
  std::int64_t caveReward;        // likewise
};

struct SectLevelTables {
  static constexpr int kTop = 10;
  static constexpr std::array<SectLevel, kTop> kLevels = {{
      {1, 10000, 1111, 1000},
      {2, 20000, 1222, 1100},
      {3, 30000, 1333, 1200},
      {4, 50000, 1444, 1300},
      {5, 100000, 2555, 1400},
      {6, 150000, 3666, 1500},
      {7, 200000, 4777, 1600},
      {8, 500000, 5888, 1700},
      {9, 1000000, 6999, 1888},
      {10, 0, 8888, 3888},
  }};

  // A stored level outside the table counts as the nearest one.
  static const SectLevel& Of(const SectRecord& sect) {
    return kLevels[static_cast<std::size_t>(std::clamp(sect.Level().Int32(), 1, kTop) - 1)];
  }
};

}  // namespace tarnvale
