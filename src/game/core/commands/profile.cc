/*
 * Shows chat IDs and player cards, and records a player's gender. A player's own card and a
 * looked-up one are built by the same code, so both show the same things.
 */
#include "game/core/commands/profile.h"

#include "game/core/player_card.h"

namespace tarnvale {
namespace {

GbkText FullCard(const PlayerRecord& player) {
  Card card = StartPlayerCard(player);
  card.Line("修为：{}"_gbk, player.Cultivation())
      .Line("灵石：{}"_gbk, player.SpiritStones())
      .Rule();
  card.Line("境界：{}"_gbk, RealmText(player));
  return FinishPlayerCard(card, player);
}

}  // namespace

// In a group this sends two separate replies, the group's ID first.
void ShowIds(Turn& turn) {
  if (turn.InGroup()) turn.Reply("当前群聊ID："_gbk + turn.from.group, Lead::kNone);
  turn.Reply("您的个人ID："_gbk + turn.from.user, Lead::kNone);
}

void ShowOwnCard(Turn& turn) { turn.Reply(FullCard(turn.sender)); }

void LookUpPlayer(Turn& turn) {
  if (!turn.Target().Exists()) {
    return turn.Reply(Notice("玩家不存在"_gbk, "请输入正确的玩家ID"_gbk, "例如：查询修仙者 1"_gbk));
  }
  turn.Reply(FullCard(turn.Target()));
}

void SetGender(Turn& turn) {
  if (turn.sender.GenderSet().IsTrue()) return turn.Reply(Notice("你已经设置过性别了"_gbk));
  if (turn.argument.Empty()) return turn.Reply(Notice("性别不能为空"_gbk));
  // The command matches by its beginning, so ordinary talk can land here; it gets no reply and the
  // one chance to choose is not used up.
  if (turn.argument != "男"_gbk && turn.argument != "女"_gbk) return;  // chatter, most likely

  turn.sender.GenderSet().Set(true);
  turn.sender.Gender().Set(turn.argument);
  turn.Reply(Notice("设置成功"_gbk));
}

}  // namespace tarnvale
