#include "game/store/lottery_pool.h"

#include <cmath>

namespace tarnvale {

LotteryPool::LotteryPool(Transaction& store)
    : coins_(store, "修仙藏宝阁.ini"_gbk, "总卡池"_gbk, "总幸运币"_gbk) {
  constexpr int kFirstCoins = 300;
  if (!coins_.FileExists()) coins_.Set(kFirstCoins);
}

std::int64_t LotteryPool::TakeAll() const {
  const std::int64_t coins = coins_.Int64();
  coins_.Set(0);
  return coins;
}

double LotteryPool::TakeShare(double share) const {
  // From here on a double's text has no digit left for a fraction, and soon an exponent.
  constexpr double kWholeFrom = 1e12;
  const auto coins = static_cast<double>(coins_.Int64());
  const double taken = coins * share;
  const double rest = coins - taken;
  coins_.Set(std::abs(rest) < kWholeFrom ? ToText(rest) : ToText(std::llround(rest)));
  return taken;
}

}  // namespace tarnvale
