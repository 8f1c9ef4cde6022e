/*
 * Covers how players get into a sect, from both sides. JoinSect admits the sender at once if the
 * sect is open and otherwise files an application. That application ends when the sender withdraws
 * it or when an officer accepts or rejects it. SetOpen changes the flag by which JoinSect chooses
 * between the two ways. The officers' commands take the sect from the sender and the applicant
 * from the argument.
 */
#include "game/sects/joining.h"

#include "game/sects/refusals.h"

namespace tarnvale {
namespace {

constexpr std::int64_t kFoundingPrice = 300000;

GbkText NoSuchApplicant() { return Notice("没有这个人哦"_gbk); }

void SetOpen(Turn& turn, bool open) {
  const SectRecord sect = SectRecord::Of(turn.sender);
  if (!sect.IsOfficer(turn.sender.Id())) return turn.Reply(NotAllowed());

  sect.SetOpen(open);
  turn.Reply(Notice("设置成功"_gbk));
}

}  // namespace

void FoundSect(Turn& turn) {
  const Item sectCount = SectRecord::SectCount(turn.store);
  // Comes before the checks, so even a refused founding turns an unset count into 0.
  if (sectCount.Text().Empty()) sectCount.Set(0);
  if (Membership(turn.sender).InSect()) return turn.Reply(Notice("你已经有宗门了呢"_gbk));
  // Exactly 300000 stones are enough and leave the founder with 0.
  if (turn.sender.SpiritStones().Int64() < kFoundingPrice) {
    return turn.Reply(
        Notice("宗门创建失败，灵石不足"_gbk, Format("需要{}灵石"_gbk, kFoundingPrice)));
  }

  turn.sender.SpiritStones().Add(-kFoundingPrice);
  SectRecord::Found(turn.sender);
  turn.Reply(Notice("宗门创建成功"_gbk, Format("消耗{}灵石"_gbk, kFoundingPrice)));
}

void JoinSect(Turn& turn) {
  const Membership membership(turn.sender);
  // Made from whatever was typed, so nothing may be asked of this record until Exists has
  // confirmed it below.
  const SectRecord sect(turn.store, turn.argument);
  const GbkText notFound = NoSuchSect("指令：加入宗门 XXX"_gbk);
  // Ahead of the membership checks, so the bare command shows its usage even to someone who has a
  // sect.
  if (turn.argument.Empty()) return turn.Reply(notFound);
  if (membership.InSect()) return turn.Reply(Notice("你已经有宗门了哦"_gbk));
  // A player has one application at a time and must withdraw it before trying another sect.
  if (membership.IsApplying()) return turn.Reply(Notice("你已经申请过宗门了"_gbk));
  if (!sect.Exists()) return turn.Reply(notFound);
  // Checked for both ways in: a full sect takes no applications either.
  if (sect.IsFull()) return turn.Reply(Notice("该宗门已满人"_gbk));

  if (sect.IsOpen()) {
    sect.Admit(turn.sender.Id());
    turn.Reply(Notice(14, "该宗门已设置无需审核"_gbk, "已自动加入宗门"_gbk));
  } else {
    sect.FileApplication(turn.sender.Id());
    turn.Reply(Notice(14, "申请成功，若想要撤消宗门申请"_gbk, "指令：撤消加入宗门申请"_gbk));
  }
}

void WithdrawApplication(Turn& turn) {
  const Membership membership(turn.sender);
  // Being in a sect is no obstacle here, so a player who founded one while applying can still
  // clear the old application.
  if (!membership.IsApplying()) return turn.Reply(Notice("你还没有申请宗门哦"_gbk));

  SectRecord(turn.store, membership.AppliedSect()).CloseApplication(turn.sender.Id());
  turn.Reply(Notice("撤销加入宗门申请成功"_gbk));
}

void ListApplicants(Turn& turn) {
  if (!Membership(turn.sender).InSect()) return turn.Reply(HasNoSect());
  const SectRecord sect = SectRecord::Of(turn.sender);
  if (!sect.IsOfficer(turn.sender.Id())) {
    const GbkText& refusal = "你的权限不足"_gbk;
    return turn.Reply(turn.InGroup() ? refusal : Notice(8, refusal));
  }
  const std::vector<PlayerId> applicants = sect.Applicants();
  if (applicants.empty()) return turn.Reply(Notice(15, "还没有玩家申请加入你的宗门哦"_gbk));

  Card card(13);
  card.Bare("申请玩家列表："_gbk).Rule();
  for (const PlayerId& id : applicants) {
    card.Bare("●ID：{}"_gbk, id)
        .Line("修为：{}"_gbk, PlayerRecord(turn.store, id).Cultivation())
        .Rule();
  }
  turn.Reply(card.Line("指令："_gbk).Line("同意宗门成员 XXX"_gbk).Line("拒绝宗门成员 XXX"_gbk));
}

void AcceptApplicant(Turn& turn) {
  if (const auto refusal = OfficerRefusal(turn.sender, HasNoSect())) return turn.Reply(*refusal);
  const SectRecord sect = SectRecord::Of(turn.sender);
  const PlayerId& applicant = turn.argument;
  // Returns with the application untouched, so it can be accepted once a place is free.
  if (sect.IsFull()) return turn.Reply(Notice("宗门已满人，无法再次通过"_gbk));
  if (!sect.HasApplicant(applicant)) return turn.Reply(NoSuchApplicant());

  // Closed before the membership check, so that an applicant who has found a sect elsewhere also
  // leaves the list and needs no separate rejection.
  sect.CloseApplication(applicant);
  // Founding a sect leaves an application open.
  if (Membership(turn.Target()).InSect()) return turn.Reply(Notice("该玩家已有宗门"_gbk));
  sect.Admit(applicant);
  turn.Reply(Notice(Format("已同意ID：{}加入宗门"_gbk, applicant)));
}

void RejectApplicant(Turn& turn) {
  if (const auto refusal = OfficerRefusal(turn.sender, HasNoSect())) return turn.Reply(*refusal);
  const SectRecord sect = SectRecord::Of(turn.sender);
  if (!sect.HasApplicant(turn.argument)) return turn.Reply(NoSuchApplicant());

  sect.CloseApplication(turn.argument);
  turn.Reply(Notice(Format("已拒绝ID：{}加入宗门"_gbk, turn.argument)));
}

void WaiveJoinReview(Turn& turn) { SetOpen(turn, true); }
void RequireJoinReview(Turn& turn) { SetOpen(turn, false); }

}  // namespace tarnvale
