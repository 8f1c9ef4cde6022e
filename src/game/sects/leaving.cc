/*
 * Ends a membership, by the member's own wish or by an officer's. AskToLeaveSect and LeaveSect
 * share LeavingRefusal, so the question already brings the refusal that the confirmation would.
 * Asking stores nothing, and LeaveSect does not require it to have come first.
 */
#include "game/sects/leaving.h"

#include "game/sects/refusals.h"

namespace tarnvale {
namespace {

std::optional<GbkText> LeavingRefusal(const PlayerRecord& player) {
  if (!Membership(player).InSect()) return NotInSect();
  if (SectRecord::Of(player).IsMaster(player.Id())) {
    return Notice("宗主无法退出宗门"_gbk, "必须先转让宗门"_gbk);
  }
  return std::nullopt;
}

}  // namespace

void AskToLeaveSect(Turn& turn) {
  turn.Reply(LeavingRefusal(turn.sender).value_or(Notice("请输入【确认退出宗门】"_gbk)));
}

void LeaveSect(Turn& turn) {
  if (const auto refusal = LeavingRefusal(turn.sender)) return turn.Reply(*refusal);

  SectRecord::Of(turn.sender).Remove(turn.sender.Id());
  turn.Reply(Notice("退出宗门成功"_gbk));
}

void KickSectMember(Turn& turn) {
  if (const auto refusal = OfficerRefusal(turn.sender, NotInSect())) return turn.Reply(*refusal);
  const SectRecord sect = SectRecord::Of(turn.sender);
  const PlayerId& member = turn.argument;
  if (!sect.HasMember(member)) {
    return turn.Reply(Notice(11, "该玩家没有在你的宗门"_gbk, "指令：踢出宗门成员 XXX"_gbk));
  }
  // The rank check below would let this pass, since nobody outranks himself, and a master could
  // then get out past LeavingRefusal.
  if (member == turn.sender.Id()) return turn.Reply(Notice("好一个自己踢自己"_gbk));
  // A larger position is a higher rank.
  if (sect.PositionOf(member) > sect.PositionOf(turn.sender.Id())) {
    return turn.Reply(Notice("你想谋反是吧"_gbk));
  }

  sect.Remove(member);
  turn.Reply(Notice(Format("已把ID：{}踢出宗门"_gbk, member)));
}

}  // namespace tarnvale
