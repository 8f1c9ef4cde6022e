/*
 * Pays the daily sign-in and the one-time compensation. Both look at a mark in the player's
 * record, set it, and then let Pay add the two amounts and build the card.
 */
#include "game/core/commands/rewards.h"

namespace tarnvale {
namespace {

struct Reward {
  GbkText outcome;
  GbkText heading;
  std::int64_t cultivation;
  std::int64_t spiritStones;
};

// Checks nothing itself, so two calls pay twice: the caller has to test and set its mark first.
// The card shows the amounts added, not the new balances.
GbkText Pay(const PlayerRecord& player, const Reward& reward) {
  player.Cultivation().Add(reward.cultivation);
  player.SpiritStones().Add(reward.spiritStones);

  Card card;
  card.Line(reward.outcome).Bare("ID：{}"_gbk, player.Id()).Rule();
  card.Bare(reward.heading).Bare({});
  return card.Line("修为：{}"_gbk, reward.cultivation)
      .Line("灵石：{}"_gbk, reward.spiritStones)
      .Rule();
}

}  // namespace

void SignIn(Turn& turn) {
  const Item signedIn = turn.sender.SignedIn(turn.Today());
  if (signedIn.IsTrue() && !turn.FromOwner()) return turn.Reply(Notice("你今天已经签到过了哦"_gbk));

  signedIn.Set(true);
  turn.Reply(Pay(turn.sender, {.outcome = "签到成功"_gbk,
                               .heading = "★每日签到奖励★"_gbk,
                               .cultivation = 18888,
                               .spiritStones = 18888}));
}

std::optional<GbkText> ClaimCompensation(const PlayerRecord& player) {
  const GbkText& claimed = "已领取"_gbk;
  // Only this exact text counts as claimed. If it changed, players whose record holds the old one
  // could claim again.
  if (player.CompensationClaimed().Text() == claimed) return std::nullopt;

  player.CompensationClaimed().Set(claimed);
  return Pay(player, {.outcome = "领取补偿成功"_gbk,
                      .heading = "★补偿奖励如下★"_gbk,
                      .cultivation = 588888,
                      .spiritStones = 888888});
}

void ClaimCompensationInChat(Turn& turn) {
  turn.Reply(ClaimCompensation(turn.sender).value_or(Notice("你已经领取过了"_gbk)));
}

}  // namespace tarnvale
