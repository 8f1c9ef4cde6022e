#include <gmock/gmock.h>
#include <windows.h>

#include "harness/world.h"

namespace tarnvale {
namespace {

TEST(HeldFile, FailsTheMessageUntilItIsLetGo) {
  World world;
  world.Ask("A", "修仙签到");
  const Snapshot before = world.files.All();
  HANDLE held = CreateFileW(world.files.PathOf("玩家修为.ini").c_str(), GENERIC_READ,
                            FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_THAT(world.Ask("A", "修炼"), testing::HasSubstr("数据保存失败"));
  CloseHandle(held);
  EXPECT_EQ(world.files.All(), before);
  EXPECT_THAT(world.Ask("A", "修炼"), testing::HasSubstr("修为：21416"));
}

}  // namespace
}  // namespace tarnvale
