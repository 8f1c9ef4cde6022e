/*
 * Runs a spar from challenge to result. Refusal goes through the conditions first; once they hold,
 * Spar stamps both players, announces the challenger's chance, rolls against it and moves
 * cultivation on both sides. The challenger's stamp starts a wait of 60 seconds before their next
 * challenge, the rival's a protection of 100 seconds against being challenged.
 */
#include "game/core/commands/sparring.h"

#include <cmath>

#include "support/date_time.h"

namespace tarnvale {
namespace {

constexpr int kRefusalWidth = 9;
constexpr int kCardWidth = 14;
constexpr std::int64_t kMinCultivation = 5000;
constexpr std::int64_t kCooldownSeconds = 60;
constexpr std::int64_t kProtectionSeconds = 100;

// Gives the first reason that applies, or nothing when the spar may go on. It writes nothing, so a
// refused challenge starts neither wait.
std::optional<GbkText> Refusal(const PlayerRecord& self, const PlayerRecord& rival, DateTime now) {
  const auto refuse = [](const auto&... lines) { return Notice(kRefusalWidth, lines...); };
  const auto waitAfter = [&](const Item& last, std::int64_t seconds) {
    // What is left is last + seconds - now: a stamp of 1000, a wait of 60 and now at 1045 make
    // 1000 - 985 = 15. At 0 or less the wait is over.
    return SaturatingSubtract(last.Int64(), UnixSeconds(now) - seconds);
  };

  if (!rival.Exists()) return refuse("没有这个修仙ID"_gbk, "例如：切磋 XXX"_gbk);
  if (rival.Id() == self.Id()) return refuse("不能切磋自己"_gbk);
  if (self.Cultivation().Int64() < kMinCultivation) {
    return refuse(Format("你的修为不足{}"_gbk, kMinCultivation), "无法切磋"_gbk);
  }
  if (rival.Cultivation().Int64() < kMinCultivation) {
    return refuse(Format("对方修为不足{}"_gbk, kMinCultivation), "无法切磋"_gbk);
  }
  if (const std::int64_t wait = waitAfter(self.LastSpar(), kCooldownSeconds); wait > 0) {
    return refuse("切磋冷却中"_gbk, Format("还有{}秒"_gbk, wait));
  }
  if (const std::int64_t wait = waitAfter(rival.LastChallenged(), kProtectionSeconds); wait > 0) {
    return refuse("对方切磋保护中"_gbk, Format("还有{}秒"_gbk, wait));
  }
  return std::nullopt;
}

// The share is rounded to four places and the percentage then truncated, both in doubles, so
// 29 against 71 makes 28.
int WinningPercent(const PlayerRecord& self, const PlayerRecord& rival) {
  const auto mine = static_cast<double>(self.Cultivation().Int64());
  const auto theirs = static_cast<double>(rival.Cultivation().Int64());
  // Refusal has made sure of at least 5000 on either side, so the sum is not 0. Both ends can be
  // reached: 5000 against 200000000 rounds to 0, which no roll wins, and the reverse makes 100,
  // which no roll loses.
  const double share = std::round(mine / (mine + theirs) * 10000 + 1e-12) / 10000;
  return static_cast<int>(share * 100);
}

}  // namespace

void Spar(Turn& turn) {
  const PlayerRecord& self = turn.sender;
  const PlayerRecord rival = turn.Target();
  if (const auto refusal = Refusal(self, rival, turn.now)) return turn.Reply(*refusal);

  self.LastSpar().Set(UnixSeconds(turn.now));
  rival.LastChallenged().Set(UnixSeconds(turn.now));
  // Worked out before the balances change, so the chance announced is the one rolled against.
  const int percent = WinningPercent(self, rival);
  turn.Reply(Notice(kCardWidth, Format("向ID：{}发起切磋"_gbk, rival.Id()),
                    Format("切磋成功概率：{}%"_gbk, percent)));

  const bool won = turn.random.Between(1, 100) <= percent;
  // Gain and loss are drawn apart, so the winner may get 450 while the loser gives up 120. As both
  // had at least 5000, the loser keeps 4500 or more.
  const int gain = turn.random.Between(100, 500);
  const int loss = turn.random.Between(100, 500);
  (won ? self : rival).Cultivation().Add(gain);
  (won ? rival : self).Cultivation().Add(-loss);

  const GbkText gained = Format("获得{}点修为"_gbk, gain);
  const GbkText lost = Format("失去{}点修为"_gbk, loss);
  Card card(kCardWidth);
  card.Line("你的ID：{}"_gbk, self.Id()).Line("对方ID：{}"_gbk, rival.Id()).Rule();
  if (won) {
    card.Line("你切磋胜利"_gbk).Line(gained).Line("对方切磋失败"_gbk).Line(lost);
  } else {
    card.Line("你切磋失去"_gbk).Line(lost).Line("对方切磋胜利"_gbk).Line(gained);
  }
  turn.Reply(card.Rule());
}

}  // namespace tarnvale
