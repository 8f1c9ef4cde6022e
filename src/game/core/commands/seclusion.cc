/*
 * Keeps a stay in three items of the player's record: a flag, an hour stamp and, for a start on a
 * 31st, the day. StaySoFar turns the stamps into hours and gain for both the question and the
 * payment, so the two follow one rule. The flag decides whether the stamps count: they stay behind
 * after leaving, until the next start writes them anew.
 */
#include "game/core/commands/seclusion.h"

#include <algorithm>

#include "support/date_time.h"

namespace tarnvale {
namespace {

constexpr std::int64_t kGainPerHour = 5000;
constexpr std::int64_t kMaxPaidHours = 48;

struct Stay {
  std::int64_t hours;
  std::int64_t gain;
};

Stay StaySoFar(const Turn& turn) {
  const std::int64_t start = turn.sender.SeclusionStart().Int64();
  // The hours come out negative when the start lies ahead of now, and would then take cultivation
  // away.
  const std::int64_t hours =
      std::max<std::int64_t>(HoursSince(start, turn.sender.SeclusionDay().Text(), turn.now), 0);
  // Only the pay is capped: 50 hours are reported as 50 but earn 48 * 5000 = 240000.
  return {hours, std::min(hours, kMaxPaidHours) * kGainPerHour};
}

GbkText AlreadyInSeclusion() { return Notice("你已经在闭关了哦"_gbk); }
GbkText NotInSeclusion() { return Notice("你还没开始闭关呢"_gbk); }

}  // namespace

void AskToEnterSeclusion(Turn& turn) {
  if (turn.sender.InSeclusion().IsTrue()) return turn.Reply(AlreadyInSeclusion());
  turn.Reply(Notice("请输入【确认开始闭关】"_gbk));
}

void AskToLeaveSeclusion(Turn& turn) {
  if (!turn.sender.InSeclusion().IsTrue()) return turn.Reply(NotInSeclusion());

  const Stay stay = StaySoFar(turn);
  Card card;
  card.Line("请输入【确认结束闭关】"_gbk).Rule();
  card.Line("你已闭关{}小时"_gbk, stay.hours).Line("现在结束闭关"_gbk);
  card.Line("可以获得{}修为哦"_gbk, stay.gain).Rule();
  turn.Reply(card.Line("闭关上限{}小时"_gbk, kMaxPaidHours).Rule());
}

void EnterSeclusion(Turn& turn) {
  // The confirming command can come without the question, and a second start would set the hours
  // back to 0.
  if (turn.sender.InSeclusion().IsTrue()) return turn.Reply(AlreadyInSeclusion());

  turn.sender.InSeclusion().Set(true);
  turn.sender.SeclusionStart().Set(HourStamp(turn.now));
  // A 31st shares its stamps with the day after it.
  if (ToCalendar(turn.now).day == 31) {
    turn.sender.SeclusionDay().Set(turn.Today());
  } else {
    // A day left from an earlier stay would not belong to the new stamp.
    turn.sender.SeclusionDay().Delete();
  }
  turn.Reply(Notice("开始闭关"_gbk));
}

void LeaveSeclusion(Turn& turn) {
  if (!turn.sender.InSeclusion().IsTrue()) return turn.Reply(NotInSeclusion());

  const Stay stay = StaySoFar(turn);
  turn.sender.InSeclusion().Set(false);
  turn.sender.Cultivation().Add(stay.gain);
  turn.Reply(Notice(Format("闭关结束，你闭关了{}小时"_gbk, stay.hours),
                    Format("获得了{}修为"_gbk, stay.gain)));
}

}  // namespace tarnvale
