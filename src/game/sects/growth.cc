/*
 * Lets sect members earn rewards, give spirit stones and raise the sect's level. Signing in and
 * visiting the cave share RewardDuty, which pays the player and the sect and hands back a card.
 * Offering turns stones into sect experience and into contribution of the giver. UpgradeSect
 * compares that experience with the level table, and the level reached sets what the duties pay
 * from then on. The commands make their checks before they write, so a refusal costs the player
 * nothing.
 */
#include "game/sects/growth.h"

#include "game/core/cooldown.h"
#include "game/sects/refusals.h"
#include "game/sects/sect_levels.h"
#include "support/text_utilities.h"

namespace tarnvale {
namespace {

constexpr std::int64_t kCaveCooldownSeconds = 1800;
constexpr std::int64_t kMeritPerDuty = 1000;  // of experience and of contribution, each
constexpr std::int64_t kStonesPerExperience = 10;

// Either duty counts as the day's sign-in. The card is left open.
Card RewardDuty(const Turn& turn, std::int64_t SectLevel::*reward, const GbkText& outcome,
                const GbkText& heading) {
  const PlayerRecord& player = turn.sender;
  const SectRecord sect = SectRecord::Of(player);
  // The caller picks the table's column by member pointer. In a sect of level 3, signInReward
  // gives 1333 cultivation and as many stones, caveReward 1200 of each.
  const std::int64_t amount = SectLevelTables::Of(sect).*reward;
  player.Cultivation().Add(amount);
  player.SpiritStones().Add(amount);
  // After a cave visit SignInToSect finds this mark and refuses all but the owner. VisitSectCave
  // does not look at it, so signing in first costs no cave visit.
  Membership(player).SectSignedIn(turn.Today()).Set(true);
  sect.Experience().Add(kMeritPerDuty);
  sect.Contribution(player.Id()).Add(kMeritPerDuty);

  Card card;
  card.Line(outcome).Rule().Bare(heading).Bare({});
  card.Line("修为：{}"_gbk, amount).Line("灵石：{}"_gbk, amount);
  return card.Line("宗门经验：{}"_gbk, kMeritPerDuty).Line("宗门贡献：{}"_gbk, kMeritPerDuty);
}

}  // namespace

void SignInToSect(Turn& turn) {
  const Membership membership(turn.sender);
  if (!membership.InSect()) return turn.Reply(HasNoSect());
  if (membership.SectSignedIn(turn.Today()).IsTrue() && !turn.FromOwner()) {
    return turn.Reply(Notice(13, "你今天已经签到过宗门了哦"_gbk));
  }
  turn.Reply(RewardDuty(turn, &SectLevel::signInReward, "宗门签到成功"_gbk, "★宗门签到奖励★"_gbk));
}

void VisitSectCave(Turn& turn) {
  const Membership membership(turn.sender);
  if (!membership.InSect()) return turn.Reply(HasNoSect());
  if (turn.sender.InSeclusion().IsTrue()) return turn.Reply(Notice("当前正在【闭关中】"_gbk));
  const Item lastVisit = membership.LastCaveVisit();
  if (const auto refusal = CooldownRefusal(lastVisit, kCaveCooldownSeconds, turn.now)) {
    return turn.Reply(*refusal);
  }

  // Set after the cooldown check, so that a refused visit does not start the wait again.
  lastVisit.Set(SecondsStamp(turn.now));
  Card card =
      RewardDuty(turn, &SectLevel::caveReward, "宗门洞府修炼成功"_gbk, "★宗门修炼奖励★"_gbk);
  turn.Reply(card.Rule());
}

void OfferToSect(Turn& turn) {
  const auto reply = [&](const GbkText& text) { turn.Reply(text, Lead::kNone); };
  const GbkText& typed = turn.argument;
  if (!Membership(turn.sender).InSect()) return reply(NotInSect());
  // Digits alone keep out a minus sign, with which the subtraction below would pay the sender. The
  // last zero makes the division exact: 120 stones give 12 experience and 120 contribution. An
  // empty argument fails here, having no last zero.
  if (!IsAllDigits(typed) || !typed.Bytes().ends_with('0')) {
    return reply(Notice("供奉失败"_gbk, "供奉数量必须是10的倍数"_gbk));
  }
  // An amount that does not convert gets the same answer as one that the sender cannot pay.
  const std::optional<std::int64_t> stones = ToInt64Checked(typed);
  if (!stones || turn.sender.SpiritStones().Int64() < *stones) {
    return reply(Notice("供奉失败"_gbk, "你的灵石不足"_gbk));
  }

  const SectRecord sect = SectRecord::Of(turn.sender);
  const std::int64_t experience = *stones / kStonesPerExperience;
  turn.sender.SpiritStones().Add(-*stones);
  sect.Experience().Add(experience);
  sect.Contribution(turn.sender.Id()).Add(*stones);

  Card card;
  card.Bare("宗门ID：{}"_gbk, sect.Id()).Line("供奉灵石成功"_gbk).Rule();
  reply(card.Line("获得宗门经验：{}"_gbk, experience).Line("获得宗门贡献：{}"_gbk, typed).Rule());
}

void UpgradeSect(Turn& turn) {
  if (const auto refusal = OfficerRefusal(turn.sender, NotInSect())) return turn.Reply(*refusal);
  const SectRecord sect = SectRecord::Of(turn.sender);
  const SectLevel& level = SectLevelTables::Of(sect);
  // Must come before the experience check: the top row asks for 0 experience, which would let the
  // sect rise past the table.
  if (level.number == SectLevelTables::kTop) {
    return turn.Reply(
        Card().Line("宗门已满级"_gbk).Line("无需再次升级"_gbk).Bare(Card(9).RuleText()));
  }
  if (sect.Experience().Int64() < level.experienceToRise) {
    return turn.Reply(Notice(13, "宗门经验不足，升级失败"_gbk,
                             Format("宗门经验：{}"_gbk, sect.Experience()),
                             Format("升级所需经验：{}"_gbk, level.experienceToRise)));
  }

  // Counts on from the table's row and not from the stored value: a stored 0 is read as level 1
  // and becomes 2. Each command raises one level, however much experience there is.
  sect.Level().Set(level.number + 1);
  turn.Reply(Notice("宗门升级成功"_gbk, Format("宗门等级：{}"_gbk, sect.Level())));
}

}  // namespace tarnvale
