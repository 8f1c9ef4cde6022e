/*
 * Checks which folder an automatic backup asks for when its root is set to a bare drive.
 */
#include <gmock/gmock.h>

#include "harness/world.h"

namespace tarnvale {
namespace {

TEST(BackupRoot, ADriveAloneMeansItsTop) {
  World world;
  // To Windows, D: without a backslash means the current folder on that drive, so the backslash in
  // the expected path matters.
  world.SetPluginSetting("BackupRoot", "D:");
  std::vector<std::wstring> made;
  world.disk.fails = [&](std::string_view operation, const Path& path) {
    if (operation == "MakeFolders") made.push_back(path);
    return operation == "MakeFolders";  // the drive may be a real one
  };
  world.plugin->Window().SwitchAutoBackup(true);
  world.clock.EndWait();
  world.clock.AwaitWait();
  world.plugin->Disable();
  EXPECT_THAT(made, testing::ElementsAre(LR"(D:\2024-5-7\12：00\Tarnvale.unfinished)"));
}

}  // namespace
}  // namespace tarnvale
