/*
 * Checks how the game copes when another handle keeps one of its files open. A lasting hold must
 * fail the message and leave the files as they were, while a short one on a file about to be
 * removed must go unnoticed by the player.
 */
#include <gmock/gmock.h>
#include <windows.h>

#include <thread>

#include "harness/world.h"

namespace tarnvale {
namespace {

// Sharing only for reading means that others can neither write nor delete the file until the
// handle is closed.
HANDLE Hold(const Path& file) {
  return CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                     nullptr);
}

TEST(HeldFile, FailsTheMessageUntilItIsLetGo) {
  World world;
  world.Ask("A", "修仙签到");
  const Snapshot before = world.files.All();
  HANDLE held = Hold(world.files.PathOf("玩家修为.ini"));
  EXPECT_THAT(world.Ask("A", "修炼"), testing::HasSubstr("数据保存失败"));
  CloseHandle(held);
  EXPECT_EQ(world.files.All(), before);
  EXPECT_THAT(world.Ask("A", "修炼"), testing::HasSubstr("修为：21416"));
}

TEST(HeldFile, AScannerOnTheCommitMarkerFailsNobody) {
  World world;
  std::vector<std::jthread> scanners;
  world.disk.fails = [&](std::string_view operation, const Path& path) {
    if (operation == "Remove") {
      // The capture opens the file on the calling thread, so it is already held when the removal
      // goes ahead; only the wait and the closing run in the new thread.
      scanners.emplace_back([held = Hold(path)] {
        Sleep(50);  // the scan
        CloseHandle(held);
      });
    }
    // The hook itself fails nothing; a failure can come only from the open handle.
    return false;
  };
  for (const char* user : {"A", "B", "C"}) {
    EXPECT_THAT(world.InPrivate(user, "").back().arguments,
                testing::Contains(testing::HasSubstr("正在初始化")));
  }
}

}  // namespace
}  // namespace tarnvale
