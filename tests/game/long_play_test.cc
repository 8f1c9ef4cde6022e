/*
 * Plays the game for long stretches through its messages, to reach what a short conversation
 * cannot: the top of both ladders, huge numbers, full lists and long random runs. The fixture is
 * itself a World, so each test has its own files and clock. Where playing up to a state would take
 * too long, a test writes it straight into the files and lets the next message read it.
 */
#include <gmock/gmock.h>

#include <random>

#include "harness/sect_invariants.h"
#include "harness/world.h"

namespace tarnvale {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

class LongPlay : public testing::Test, public World {
 protected:
  // The lines "1=value" to "count=value", or the like.
  static std::string Repeat(int count, const std::string& before, const std::string& after) {
    std::string text;
    for (int i = 1; i <= count; ++i) text.append(before).append(std::to_string(i)).append(after);
    return text;
  }

  // Each occurrence parts the text once more, so there is one piece more than there are
  // occurrences.
  static std::size_t Count(const std::string& text, const std::string& part) {
    return SplitAt(text, part).size() - 1;
  }

  // Plays a round every two days until a reply holds `goal`.
  void PlayUntil(const std::string& user, const std::string& command, const std::string& goal) {
    // The limit ends a climb that has stalled, after some 600 days of game time. Only the reply to
    // `command` is searched for the goal, not those to the chores.
    for (int round = 0; round < 300; ++round) {
      Ask(user, "确认开始闭关");
      clock.Advance(48h + 7s);
      for (const char* chore : {"确认结束闭关", "修仙签到", "修炼"}) Ask(user, chore);
      if (Ask(user, command).find(goal) != std::string::npos) return;
    }
    FAIL() << "never reached " << goal;
  }
};

TEST_F(LongPlay, ReachesEitherPeakFromTheFirstMessage) {
  for (const auto& [user, ladder, peak] :
       {std::array<std::string, 3>{"A", "羽化升仙", "永恒★仙境"},
        std::array<std::string, 3>{"B", "坠入魔道", "永恒★魔境"}}) {
    Ask(user, "确认选择正常练气");
    PlayUntil(user, "一键突破", "渡劫期1重");
    PlayUntil(user, "渡劫", "请先选择羽化升仙");
    Ask(user, "确认选择" + ladder);
    PlayUntil(user, "渡劫", "渡劫成功");
    // The line break and rule after the name keep a mere mention elsewhere in the reply from
    // ending the climb.
    PlayUntil(user, "一键突破", peak + "\r\n───");
    EXPECT_THAT(Ask(user, "突破"), HasSubstr("巅峰"));
  }
  EXPECT_EQ(files.Read("修仙境界.ini"), "[境界]\r\n1=155\r\n2=302\r\n");
}

TEST_F(LongPlay, ClimbsTheEndlessPathTenMillionAttemptsAtATime) {
  Ask("A", "确认选择无限练气");
  PlayUntil("A", "一键突破", "练气4");
  // The largest 64-bit value, so that the run ends at its limit of attempts and not for want of
  // cultivation.
  files.Set("玩家修为.ini", "修为", "1", "9223372036854775807");
  for (int run = 1; run <= 2; ++run) {
    const std::string summary = Ask("A", "一键突破");
    EXPECT_THAT(summary, HasSubstr("┃突破了10000000次"));
    EXPECT_THAT(summary, Not(HasSubstr("当前还需")));
    // About six in ten attempts succeed, and the second run builds on the first: near 6 million,
    // then near 12 million, each within 100000.
    EXPECT_NEAR(std::stod(files.Get("修仙境界.ini", "境界", "1")), run * 6e6, 1e5);
  }
}

TEST_F(LongPlay, ListsStopAtTheirLimits) {
  Ask("A", "");
  // Only the counters and the list are raised, each past its limit: 150 players against 100 shown
  // (10 in a group), 35 sects against 30, and 120 requests against 100.
  files.Set("修仙ID.ini", "当前ID数", "当前ID数", "150");
  files.Set("修仙宗门/宗门信息.ini", "宗门数", "当前宗门数", "35");
  files.Set("修仙好友/好友申请.ini", "申请列表", "1", "|" + Repeat(120, "", "|"));
  EXPECT_EQ(Count(Ask("A", "修为榜"), "No."), 100);
  EXPECT_EQ(Count(InGroup("A", "灵石榜").at(0).arguments[1], "No."), 10);
  EXPECT_EQ(Count(Ask("A", "宗门列表"), "宗门ID"), 30);
  EXPECT_EQ(Count(InGroup("A", "好友申请").at(0).arguments[1], "修仙ID"), 100);
}

TEST_F(LongPlay, AListBeyondOneReadIsKeptWhole) {
  Ask("A", "");
  files.Set("玩家灵石.ini", "灵石", "1", "300000");
  Ask("A", "创建宗门");
  // Holds "|91|92|" and so on up to "93000|", 16894 bytes in all. That is more than one Read of a
  // transaction returns, so a list rewritten from such a read would lose its end.
  const std::string list = "|" + Repeat(3000, "9", "|");
  files.Set("修仙宗门/宗门审核.ini", "1", "申请列表", list);
  Ask("B", "加入宗门1");
  EXPECT_EQ(files.Get("修仙宗门/宗门审核.ini", "1", "申请列表"), list + "2|");
  EXPECT_THAT(Ask("A", "同意宗门成员2"), HasSubstr("已同意"));
  // Many entries end in 2, such as "92|", yet only the entry that is exactly 2 may go.
  EXPECT_EQ(files.Get("修仙宗门/宗门审核.ini", "1", "申请列表"), list);
}

TEST_F(LongPlay, RandomSectCommandsNeverLeaveTheFilesAtOdds) {
  constexpr unsigned kPlayers = 7;
  // A '#' at the end is replaced by a player's number, and a command listed twice is drawn twice
  // as often. In GBK the second byte of 億 equals '|', the separator of the lists.
  const std::vector<std::string> commands = SplitAt(
      "创建宗门 加入宗门# 加入宗门# 加入宗门# 撤销加入宗门申请 同意宗门成员# 同意宗门成员# 拒绝宗门成员# "
      "确认退出宗门 踢出宗门成员# 设置副宗# 设置副宗# 取消副宗# 转让宗门# 设置宗门无需审核 设置宗门需要审核 "
      "设置宗门名称億 设置宗门简介億# 宗门名称审核通过# 宗门简介审核通过# 宗门签到 宗门升级 供奉宗门9000",
      " ");
  for (unsigned i = 1; i <= kPlayers; ++i) Ask("U" + std::to_string(i), "");
  SetOwner("U1");
  // Too few stones for most to found a sect, or soon everybody would be a master.
  for (const char* id : {"1", "2", "3"}) files.Set("玩家灵石.ini", "灵石", id, "600000");

  // The seed is fixed and the generator's sequence is standardised, so a failing step can be
  // repeated. A new draw anywhere shifts all that follow.
  std::mt19937 random(20240507);
  const auto someId = [&] { return std::to_string(random() % kPlayers + 1); };
  std::string replies;
  for (int step = 0; step < 3000; ++step) {
    std::string text = commands[random() % commands.size()];
    if (text.ends_with('#')) text.replace(text.size() - 1, 1, someId());
    clock.Advance(1h);
    replies += Ask("U" + someId(), text);
    ASSERT_NO_THROW(CheckSectInvariants(files)) << "at step " << step << ": " << text;
  }
  // Without this, a run in which every command was turned down would pass as well.
  for (const char* outcome : {"已同意", "已拒绝", "自动加入", "退出宗门成功", "踢出宗门\r",
                              "的副宗取消", "新宗主", "名称审核通过", "简介审核通过", "升级成功"}) {
    EXPECT_GT(Count(replies, outcome), 0) << "the run never came to " << outcome;
  }
}

}  // namespace
}  // namespace tarnvale
