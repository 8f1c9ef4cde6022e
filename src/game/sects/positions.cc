/*
 * Lets a sect's master appoint a deputy, dismiss one and hand over the sect. The sect comes from
 * the sender and the argument names the member, who must belong to it. A deputy is not replaced in
 * one step: AppointDeputy refuses while there is one, so DismissDeputy has to come first.
 */
#include "game/sects/positions.h"

#include "game/sects/refusals.h"

namespace tarnvale {
namespace {

GbkText NotSet(const GbkText& reason, int width = Card::kUsualWidth) {
  return Notice(width, "设置失败"_gbk, reason);
}

std::optional<GbkText> MasterRefusal(const PlayerRecord& player) {
  if (!Membership(player).InSect()) return NotInSect();
  if (!SectRecord::Of(player).IsMaster(player.Id())) return NotSet("你的权限不足"_gbk);
  return std::nullopt;
}

const GbkText& NotAMember() { return "该玩家不在你的宗门"_gbk; }

}  // namespace

void AppointDeputy(Turn& turn) {
  if (const auto refusal = MasterRefusal(turn.sender)) return turn.Reply(*refusal);
  const SectRecord sect = SectRecord::Of(turn.sender);
  const PlayerId& member = turn.argument;
  if (sect.HasDeputy()) {
    return turn.Reply(
        Notice("已经有副宗了哦"_gbk, "若要换副宗，请先取消副宗"_gbk, "指令：取消副宗 XXX"_gbk));
  }
  if (!sect.HasMember(member)) return turn.Reply(NotSet(NotAMember()));
  // The master is a member too and so passes the check above; this one keeps both posts from
  // falling to one player.
  if (member == turn.sender.Id()) return turn.Reply(NotSet("不能给自己设置成副宗"_gbk, 13));

  sect.AppointDeputy(member);
  turn.Reply(Notice(13, Format("已将ID：{}设置成副宗"_gbk, member)));
}

void DismissDeputy(Turn& turn) {
  if (const auto refusal = MasterRefusal(turn.sender)) return turn.Reply(*refusal);
  const SectRecord sect = SectRecord::Of(turn.sender);
  const PlayerId& member = turn.argument;
  if (!sect.HasDeputy()) return turn.Reply(Notice("还没有设置副宗"_gbk, "指令：设置副宗 XXX"_gbk));
  if (!sect.HasMember(member)) return turn.Reply(NotSet(NotAMember()));
  // The argument must name the deputy, though the sect has just one: naming another member
  // dismisses nobody.
  if (sect.PositionOf(member) != SectPosition::kDeputy) {
    return turn.Reply(NotSet("该玩家不是副宗"_gbk));
  }

  sect.DismissDeputy(member);
  turn.Reply(Notice(13, Format("已将ID：{}的副宗取消"_gbk, member)));
}

void TransferSect(Turn& turn) {
  // MasterRefusal would answer a member who is not the master. This command stays silent towards
  // him, so it makes the two checks itself.
  if (!Membership(turn.sender).InSect()) return turn.Reply(NotInSect());
  const SectRecord sect = SectRecord::Of(turn.sender);
  // Both ids come from the turn and not from the sect's record, so the reply can still name the
  // old and the new master after the transfer.
  const PlayerId& master = turn.sender.Id();
  const PlayerId& successor = turn.argument;
  if (!sect.IsMaster(master)) return;  // without a word
  if (!sect.HasMember(successor)) return turn.Reply(Notice("转让失败"_gbk, NotAMember()));
  if (successor == master) return turn.Reply(Notice(13, "转让失败"_gbk, "你已经是宗主了"_gbk));

  sect.Transfer(master, successor);
  turn.Reply(Notice(13, "原宗主ID："_gbk + master, "转让宗门给"_gbk, "新宗主ID："_gbk + successor));
}

}  // namespace tarnvale
