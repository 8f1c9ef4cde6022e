/*
 * Kills the process at one file operation after another of a single command. A restart must then
 * find the files as before or as after it, and a repeat must complete it.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "game/founding_world.h"

namespace tarnvale {
namespace {

TEST(KilledProcessDeathTest, LeavesAllOfACommandOrNone) {
  const Founding founding;
  for (int fatal = 0; fatal < founding.operations; ++fatal) {
    FoundingWorld world;
    // With `fatal` at 2 the counter goes 2, 1, 0, and the third operation kills.
    world.disk.fails = [left = fatal](std::string_view, const Path&) mutable {
      return left-- == 0 && std::raise(SIGKILL) == 0;
    };
    // The kill hits the death test's child process, so the parent lives on to restart the world.
    EXPECT_EXIT(world.Found(), testing::KilledBySignal(SIGKILL), "");

    world.disk.Mend();
    world.Restart();
    EXPECT_THAT(world.files.All(), testing::AnyOf(founding.before, founding.after)) << fatal;
    world.Found();
    EXPECT_EQ(world.files.All(), founding.after) << fatal;
  }
}

}  // namespace
}  // namespace tarnvale
