/*
 * Lets an amount be added to one player's balance or to everyone's. The text is parsed and checked
 * in full before any balance changes, and a malformed one is answered with an example.
 */
#include "game/core/commands/grants.h"

#include <vector>

#include "game/store/player_registry.h"

namespace tarnvale {
namespace {

GbkText BadForm(const GbkText& example) { return Notice("格式错误"_gbk, "例如："_gbk + example); }

void Grant(Turn& turn, Balance balance, const GbkText& word, const GbkText& unit) {
  std::vector<GbkText> pieces = turn.argument.Split(":"_gbk);
  // Makes pieces[1] exist even without a colon: "5" gets an empty amount and ends in BadForm. Of
  // "5:100:7" the third piece is dropped.
  pieces.resize(2);
  const PlayerRecord target(turn.store, pieces[0]);
  const GbkText& typed = pieces[1];
  const std::optional<std::int64_t> amount = ToInt64Checked(typed);
  if (target.Id().Empty() || typed.Empty() || !amount) {
    return turn.Reply(BadForm(word + " 1:1000"_gbk));
  }
  if (!target.Exists()) return turn.Reply(Notice("玩家不存在"_gbk));

  target.Amount(balance).Add(*amount);
  // The word carries the sign, so -500 is shown as 扣除了500.
  const GbkText change =
      *amount < 0 ? "扣除了"_gbk + typed.WithoutFirst("-"_gbk) : "增加了"_gbk + typed;
  turn.Reply(Notice(14, "已给ID："_gbk + target.Id(), change + unit));
}

}  // namespace

void GrantCultivation(Turn& turn) {
  Grant(turn, Balance::kCultivation, "赐修为"_gbk, "点修为"_gbk);
}
void GrantSpiritStones(Turn& turn) {
  Grant(turn, Balance::kSpiritStones, "赐灵石"_gbk, "个灵石"_gbk);
}

void GrantSpiritStonesToAll(Turn& turn) {
  const std::optional<std::int64_t> amount = ToInt64Checked(turn.argument);
  if (!amount) return turn.Reply(BadForm("同舟共济 1000"_gbk));

  PlayerRegistry(turn.store).AddToEveryone(Balance::kSpiritStones, *amount);
  turn.Reply(Format(*amount < 0 ? "已给所有玩家扣除{}灵石"_gbk : "已给所有玩家发放{}灵石"_gbk,
                    ToText(*amount).WithoutFirst("-"_gbk)));
}

}  // namespace tarnvale
