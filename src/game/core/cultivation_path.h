#pragma once

#include <cstdint>

#include "game/core/realm_table.h"
#include "game/store/player_record.h"

namespace tarnvale {

// The way up that a player chooses once: the realm table, or layers of 练气 without end.
class CultivationPath {
 public:
  struct Step {
    std::int64_t need;
    BreakthroughOdds odds;
  };

  static CultivationPath Normal() { return CultivationPath(false); }
  static CultivationPath Endless() { return CultivationPath(true); }

  // As the files and the commands spell it.
  const GbkText& Name() const { return endless_ ? "无限练气"_gbk : "正常练气"_gbk; }
  bool IsEndless() const { return endless_; }
  bool IsPathOf(const PlayerRecord& player) const {
    return player.CultivationPath().Text() == Name();
  }

  Realm Start() const { return endless_ ? kEndlessBase : 0; }
  GbkText RealmName(Realm realm) const;
  Step StepFrom(Realm realm) const;
  // The cultivation that the player's next step still lacks; 0 or less when it is within reach.
  std::int64_t Shortfall(const PlayerRecord& player) const;

 private:
  explicit CultivationPath(bool endless) : endless_(endless) {}

  bool endless_;
};

}  // namespace tarnvale
