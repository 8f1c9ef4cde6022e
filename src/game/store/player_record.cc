/*
 * Maps each balance to its file and section, so that access to one player and to the whole ledger
 * agree.
 */
#include "game/store/player_record.h"

namespace tarnvale {

std::pair<GbkText, GbkText> LedgerOf(Balance balance) {
  if (balance == Balance::kCultivation) return {"玩家修为.ini"_gbk, "修为"_gbk};
  return {"玩家灵石.ini"_gbk, "灵石"_gbk};
}

Item PlayerRecord::Amount(Balance balance) const {
  const auto [file, section] = LedgerOf(balance);
  return KeyedIn(file, section);
}

}  // namespace tarnvale
