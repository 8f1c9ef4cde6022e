/*
 * Gives a player a random amount of cultivation or spirit stones and starts the wait for the next
 * one. Both commands check for a refusal, gather, and show the new balance on a player card. They
 * share the range lookup and the length of the wait, but each has its own time stamp, so one does
 * not hold up the other.
 */
#include "game/core/commands/gathering.h"

#include "game/core/cooldown.h"
#include "game/core/player_card.h"
#include "support/date_time.h"

namespace tarnvale {
namespace {

constexpr std::int64_t kCooldownSeconds = 300;

// Seclusion is checked before the owner's exemption, so it stops the owner as well.
std::optional<GbkText> Refusal(const Turn& turn, const Item& lastUse) {
  if (turn.sender.InSeclusion().IsTrue()) return Card().Bare("当前正在【闭关中】"_gbk).Rule();
  if (turn.FromOwner()) return std::nullopt;
  return CooldownRefusal(lastUse, kCooldownSeconds, turn.now);
}

// The stamp is set for the owner too, though Refusal does not hold it against him.
std::int32_t Gather(Turn& turn, Balance balance, const Item& lastUse) {
  const GainRange range = Settings(turn.store).Gain(balance);
  const std::int32_t gain = turn.random.Between(range.min.Int32(), range.max.Int32());
  turn.sender.Amount(balance).Add(gain);
  lastUse.Set(SecondsStamp(turn.now));
  return gain;
}

// A seed of its own, or 修炼 and 开采 in the same second would gain the same.
std::int64_t MiningSeed(const Turn& turn) {
  const CalendarTime time = ToCalendar(turn.now);
  // On 5 March at 10:20:30, a user number of 7 gives 3 + 5 + 10 + 20 + 150 + 21 = 209. The 64-bit
  // factor keeps three times a large user number from overflowing.
  return time.month + time.day + time.hour + time.minute + 5 * time.second +
         3 * std::int64_t{ToInt32(turn.from.user)};
}

}  // namespace

void Cultivate(Turn& turn) {
  const PlayerRecord& player = turn.sender;
  if (const auto refusal = Refusal(turn, player.LastCultivate())) return turn.Reply(*refusal);

  const std::int32_t gain = Gather(turn, Balance::kCultivation, player.LastCultivate());
  Card card = StartPlayerCard(player);
  card.Line("修炼完成"_gbk).Line("获得{}点修为"_gbk, gain).Rule();
  card.Line("境界：{}"_gbk, RealmText(player)).Line("修为：{}"_gbk, player.Cultivation());
  turn.Reply(FinishPlayerCard(card, player));
}

void Mine(Turn& turn) {
  const PlayerRecord& player = turn.sender;
  if (const auto refusal = Refusal(turn, player.LastMine())) return turn.Reply(*refusal);

  // Has to come before Gather, which draws the gain.
  turn.random.Seed(MiningSeed(turn));
  const std::int32_t gain = Gather(turn, Balance::kSpiritStones, player.LastMine());
  Card card = StartPlayerCard(player);
  card.Line("开采完成"_gbk).Line("获得{}灵石"_gbk, gain).Rule();
  card.Line("灵石：{}"_gbk, player.SpiritStones());
  turn.Reply(FinishPlayerCard(card, player));
}

}  // namespace tarnvale
