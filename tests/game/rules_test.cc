/*
 * Checks the fixed rules directly, without a world or files: which words name a command, what each
 * realm is called and costs, and how stamps measure time. The expected values are written out here
 * and not computed, so a change to a table has to be made in both places. The realm rows and dates
 * are picked where a value jumps or a day ends.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/command_table.h"
#include "game/core/realm_table.h"
#include "game/core/stamps.h"
#include "harness/data_files.h"
#include "harness/test_clock.h"

namespace tarnvale {
namespace {

TEST(CommandTable, EveryWordNamesOneCommandOnly) {
  int inGroup = 0;
  int inPrivate = 0;
  for (const Command& command : CommandTable()) {
    inGroup += command.ArgumentIn(command.words.front(), Chat::kGroup) ? 1 : 0;
    inPrivate += command.ArgumentIn(command.words.front(), Chat::kPrivate) ? 1 : 0;
    for (const GbkText& word : command.words) {
      // A word counts for a command that takes it in either chat. A new word that merely begins
      // with another command's word can therefore raise the count to 2 if that command takes an
      // argument.
      const auto matches = [&](const Command& other) {
        return other.ArgumentIn(word, Chat::kGroup) || other.ArgumentIn(word, Chat::kPrivate);
      };
      EXPECT_EQ(std::ranges::count_if(CommandTable(), matches), 1) << word.ToUtf8();
    }
  }
  // The totals change whenever a command is added, removed or moved between chats, and must then
  // be changed here too.
  EXPECT_EQ(inGroup, 73);
  EXPECT_EQ(inPrivate, 66);
}

TEST(RealmTable, HoldsAtEverySeam) {
  // The rows stand at the edges where a rule changes. From 21 to 22, for example, the percentage
  // falls from 80 to 75 and the loss rises from 80 to 100. Slots 156 and 199 bound the gap between
  // the two ladders, where names are empty and numbers 0.
  const struct {
    Realm slot;
    const char* name;
    std::int64_t need;
    int percent, loss;
  } rows[] = {
      {0, "", 0, 0, 0},
      {1, "练气初期", 500, 100, 0},
      {2, "练气中期", 1375, 95, 80},
      {6, "筑基初期", 6000, 95, 80},
      {7, "筑基中期", 9250, 90, 80},
      {14, "金丹圆满", 36000, 85, 80},
      {18, "元婴后期", 52500, 80, 80},
      {21, "化神初期", 65000, 80, 80},
      {22, "化神中期", 70000, 75, 100},
      {40, "大乘巅峰", 160000, 60, 100},
      {41, "渡劫期1重", 165000, 60, 100},
      {42, "渡劫期2重", 170000, 0, 0},
      {52, "渡劫期12重", 220000, 0, 0},
      {53, "散仙1重", 225000, 20, 300},
      {62, "地仙1重", 315000, 20, 300},
      {151, "仙尊9重", 3630000, 20, 300},
      {152, "道祖", 3690000, 10, 1000},
      {155, "永恒★仙境", 20000000, 5, 50000},
      {156, "", 0, 0, 0},
      {199, "", 0, 0, 0},
      {200, "入魔1重", 225000, 20, 300},
      {300, "魔源至尊", 5000000, 10, 2000},
      {302, "永恒★魔境", 20000000, 5, 50000},
      {303, "", 0, 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.slot);
    EXPECT_EQ(RealmTable::Name(row.slot).ToUtf8(), row.name);
    EXPECT_EQ(RealmTable::Need(row.slot), row.need);
    EXPECT_EQ(BreakthroughOdds::ToReach(row.slot).percent, row.percent);
    EXPECT_EQ(BreakthroughOdds::ToReach(row.slot).loss, row.loss);
  }
}

TEST(Stamps, MeasureRealTimeOverEveryMidnight) {
  using namespace std::chrono_literals;
  // From 23:58, 180 seconds lead to 00:01 of the next day, one hour mark further. The days cover
  // ends of months and years and the leap day of 2036.
  for (DateTime then = ParseTime("2036-01-01 23:58:00"); then < ParseTime("2039-01-02 00:00:00");
       then += 24h) {
    ASSERT_EQ(SecondsSince(SecondsStamp(then), then + 180s), 180) << DayKey(then).ToUtf8();
    ASSERT_EQ(HoursSince(HourStamp(then), then + 180s), 1) << DayKey(then).ToUtf8();
  }
}

TEST(Stamps, OfNoPastMomentGiveThePlainDifference) {
  const DateTime now = ParseTime("2024-05-07 12:00:00");
  EXPECT_EQ(SecondsSince(0, now), 63842472000);
  // Stamp 0 shows that now counts as 63842472000, so a stamp 100 higher lies ahead and gives -100.
  EXPECT_EQ(SecondsSince(63842472100, now), -100);
  EXPECT_EQ(HoursSince(0, now), 17491140);
  // The plain difference does not fit into 64 bits, so the result stops at the largest value.
  EXPECT_EQ(SecondsSince(INT64_MIN, now), INT64_MAX);
  EXPECT_LT(HoursSince(INT64_MAX, now), 0);
}

}  // namespace
}  // namespace tarnvale
