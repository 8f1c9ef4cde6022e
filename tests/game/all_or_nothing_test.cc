/*
 * Founds a sect on a disk that fails from a chosen operation on, and checks that the files end up
 * wholly as before or wholly as after, in line with the reply the player got. An undisturbed
 * founding supplies both states and the number of operations, so that the first failure can be
 * placed at each of them in turn. A second test cuts off the recovery itself, start after start.
 */
#include <gmock/gmock.h>

#include "game/founding_world.h"

namespace tarnvale {
namespace {

using testing::HasSubstr;

struct Fault {
  const char* name;
  int count;  // of operations in a row that fail
  bool restart;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class AllOrNothing : public testing::TestWithParam<Fault> {};

TEST_P(AllOrNothing, WhicheverOperationFails) {
  const Founding founding;
  // Were the two states equal, the comparisons below would prove nothing.
  ASSERT_NE(founding.before, founding.after);

  for (int first = 0; first < founding.operations; ++first) {
    SCOPED_TRACE(first);
    FoundingWorld world;
    // Counts the operations of this run. With first 5 and count 1, operations 0 to 4 give a
    // negative sinceFirst and pass, 5 gives 0 and fails, and 6 gives 1 and passes.
    int next = 0;
    world.disk.fails = [&](std::string_view, const Path&) {
      const int sinceFirst = next++ - first;
      return sinceFirst >= 0 && sinceFirst < GetParam().count;
    };
    const std::string reply = world.Found().back().arguments.at(1);
    const bool founded = reply.find("宗门创建成功") != std::string::npos;
    EXPECT_THAT(reply, HasSubstr(founded ? "消耗300000灵石" : "数据保存失败"));

    world.disk.Mend();
    if (GetParam().restart) {
      world.Restart();
      EXPECT_EQ(world.files.All(), founded ? founding.after : founding.before);
    }
    // Whatever the first reply was, asking again must agree with it and lead to the same final
    // files.
    EXPECT_THAT(world.Ask("A", "创建宗门"), HasSubstr(founded ? "已经有宗门" : "宗门创建成功"));
    world.plugin->Enable();
    EXPECT_EQ(world.files.All(), founding.after);
  }
}

INSTANTIATE_TEST_SUITE_P(, AllOrNothing,
                         testing::Values(Fault{"Once", 1, false}, Fault{"OnceThenRestart", 1, true},
                                         Fault{"ForAWhile", INT_MAX, false},
                                         Fault{"CutOff", INT_MAX, true}),
                         testing::PrintToStringParamName());

TEST(Recovery, SurvivesBeingCutOffItself) {
  const Founding founding;
  FoundingWorld world;
  world.disk.Break("Rename", "宗门职位.ini");
  world.Found();

  // Each start gets one operation further than the last.
  for (int allowed = 0; allowed < 30; ++allowed) {
    // MakeFolders neither fails nor counts. With allowed 2, left is 2, 1 and then 0: two
    // operations pass, and the third and all later ones of that start fail.
    world.disk.fails = [left = allowed](std::string_view operation, const Path&) mutable {
      return operation != "MakeFolders" && left-- <= 0;
    };
    world.Restart();
  }
  EXPECT_EQ(world.files.All(), founding.after);
}

}  // namespace
}  // namespace tarnvale
