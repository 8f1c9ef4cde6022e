#pragma once

#include <cstdint>

#include "game/store/item.h"

namespace tarnvale {

// The treasure pavilion's jackpot of lucky coins, which all players share. Paying out a share can
// leave a fraction in the file; every use reads only the whole coins.
class LotteryPool {
 public:
  // Starts the pool when it has no file yet.
  explicit LotteryPool(Transaction& store);

  void Add(std::int64_t coins) const { coins_.Add(coins); }
  std::int64_t TakeAll() const;
  double TakeShare(double share) const;

 private:
  Item coins_;
};

}  // namespace tarnvale
