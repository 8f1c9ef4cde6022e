/*
 * Tests the hourly backup thread by stepping it through its waits on the test clock. The thread
 * waits 5 s, logs its start, waits 3 s and copies; from then on it waits 1 h and 3 s before each
 * copy. NextPass covers one such round and returns when the thread is at rest, so log and files
 * can be compared. The later tests stop the thread from various places, including its own log
 * call.
 */
#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "harness/world.h"

namespace tarnvale {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

const HostCall kStarted = Logged("『修仙备份』→启动了一个循环线程！");
const HostCall kCopied = Logged("『修仙备份』→自动备份成功");
const HostCall kFailed = Logged("『修仙备份』→自动备份失败");

class Backup : public testing::Test, public World {
 protected:
  Backup() {
    Ask("A", "修炼");
    SetPluginSetting("BackupRoot", "备份");
    clock.Set("2024-05-07 09:30:00");
  }

  bool Switch(bool on) { return plugin->Window().SwitchAutoBackup(on); }
  DataFiles CopyOf(Text hour) const {
    // The folder is named after the clock, with month and day unpadded, so passes within one hour
    // share a folder.
    return DataFiles(DataFiles(hostFolder.Get()).PathOf("备份/2024-5-7/" + hour + "：00/Tarnvale"));
  }

  // Lets the thread make its next copy, and gives what it has logged by the time it waits again.
  Calls NextPass() {
    clock.EndWait();
    EXPECT_EQ(clock.AwaitWait(), 3s);
    clock.EndWait();
    EXPECT_EQ(clock.AwaitWait(), 1h);
    return host.Take();
  }
};

TEST_F(Backup, CopiesTheDataFolderEveryHour) {
  files.Set("修仙设置/修仙备份.ini", "修仙备份", "状态", "真");
  plugin->Enable();
  // Enabling twice must not start a second thread: kStarted is expected once.
  plugin->Enable();
  EXPECT_EQ(clock.AwaitWait(), 5s);
  EXPECT_THAT(NextPass(), ElementsAre(kStarted, kCopied));
  EXPECT_EQ(CopyOf("9").All(), files.All());
  // All() leaves out folders, so this one is looked up by itself.
  EXPECT_TRUE(is_directory(CopyOf("9").PathOf("修仙好友")));

  // The second copy at nine must replace the first and not add to it, or this file could linger
  // there.
  std::filesystem::remove(files.PathOf("修炼CD.ini"));
  Ask("A", "开采");
  EXPECT_THAT(NextPass(), ElementsAre(kCopied));
  const Snapshot atNine = files.All();

  Ask("A", "修仙签到");
  clock.Advance(1h);
  EXPECT_THAT(NextPass(), ElementsAre(kCopied));
  EXPECT_EQ(CopyOf("9").All(), atNine);
  EXPECT_EQ(CopyOf("10").All(), files.All());

  EXPECT_TRUE(Switch(false));
  EXPECT_FALSE(clock.IsWaiting());
  EXPECT_THAT(host.Take(), ElementsAre(Logged("『修仙备份』→关闭修仙自动备份成功！")));
}

TEST_F(Backup, AFailedCopyIsLoggedSparesTheLastOneAndIsTriedAgain) {
  Switch(true);
  NextPass();
  const Snapshot first = files.All();
  Ask("A", "开采");
  for (const char* operation : {"Read", "Write", "Rename"}) {
    // A rename is matched by its target, so here the step that fails is moving something to a
    // ".previous" name.
    disk.Break(operation, operation == std::string("Rename") ? ".previous" : "开采CD.ini");
    EXPECT_THAT(NextPass(), ElementsAre(kFailed)) << operation;
    EXPECT_EQ(CopyOf("9").All(), first);
  }
  disk.Mend();

  // Both roots lead into the data folder, the second by way of "..", so a copy would land inside
  // its own source.
  for (const char* root : {"插件数据\\Tarnvale", "x\\..\\插件数据\\Tarnvale\\备份"}) {
    SetPluginSetting("BackupRoot", root);
    const Snapshot before = files.All();
    EXPECT_THAT(NextPass(), ElementsAre(kFailed)) << root;
    EXPECT_EQ(files.All(), before);
  }
  SetPluginSetting("BackupRoot", "备份");
  EXPECT_THAT(NextPass(), ElementsAre(kCopied));
}

TEST_F(Backup, NeverHoldsHalfOfACommand) {
  Switch(true);
  clock.AwaitWait();
  disk.Break("Rename", "玩家灵石.ini");
  Ask("A", "修仙签到");
  // A's command could not be saved in full, so the pass must refuse to copy.
  EXPECT_THAT(NextPass(), testing::Contains(kFailed));

  // A player writes while the folder is being read.
  std::future<void> message;
  disk.fails = [&](std::string_view operation, const Path& path) {
    if (operation == "Read" && path.filename() == u"获得灵石.ini" && !message.valid()) {
      // Started but not awaited here, since the copy may be holding the message back. The valid()
      // test keeps it to one message.
      message = std::async(std::launch::async,
                           [&] { plugin->FriendCommandHandler("B"_gbk, "M"_gbk, "修仙签到"_gbk); });
    }
    return false;
  };
  NextPass();
  // B's writes must be done before the comparison: the copy has A's line alone, while the data
  // folder has moved on.
  message.get();
  EXPECT_EQ(CopyOf("9").Read("玩家灵石.ini"), "[灵石]\r\n1=18888\r\n");
  for (const char* file : {"修仙ID.ini", "玩家修为.ini", "修炼CD.ini", "修仙签到.ini"}) {
    EXPECT_NE(CopyOf("9").Read(file), files.Read(file)) << file;
  }
}

TEST_F(Backup, EndsByItselfWhenSwitchedOffByHandAndCanStartAgain) {
  Switch(true);
  NextPass();
  // The thread looks at the switch again after its wait, and "1" does not count as on.
  files.Set("修仙设置/修仙备份.ini", "修仙备份", "状态", "1");
  clock.EndLastWait();
  EXPECT_THAT(host.Take(), IsEmpty());

  Switch(true);
  EXPECT_THAT(NextPass(), ElementsAre(kStarted, kCopied));
}

TEST_F(Backup, StopsWithoutAWordAtDisableAndUninit) {
  Switch(true);
  clock.AwaitWait();
  plugin->Disable();
  EXPECT_FALSE(clock.IsWaiting());
  plugin->Enable();
  EXPECT_EQ(clock.AwaitWait(), 5s);
  plugin->Uninit();
  EXPECT_FALSE(clock.IsWaiting());
  // The start is logged only after the first wait, so a thread stopped during that wait logs
  // nothing.
  EXPECT_THAT(host.Take(), IsEmpty());
}

TEST_F(Backup, CanBeStoppedFromItsOwnLogLine) {
  // The listener runs on the backup thread, so Disable must not wait for the thread it is called
  // on.
  host.onCall = [&](const HostCall&) { plugin->Disable(); };
  Switch(true);
  clock.EndLastWait();
  EXPECT_THAT(host.Take(), ElementsAre(kStarted));
}

TEST_F(Backup, NoStopWaitsForALogLineThatWaitsForIt) {
  const auto duringLogLine = [&](const std::function<void()>& act) {
    // The log call returns only when act has ended on another thread, so a stop that waited for
    // the backup thread would deadlock.
    host.onCall = [act](const HostCall&) { std::thread(act).join(); };
  };
  duringLogLine([&] {
    plugin->Disable();
    plugin->Enable();
  });
  Switch(true);
  clock.EndWait();
  EXPECT_EQ(clock.AwaitWait(), 5s);  // it has begun anew

  const std::weak_ptr<Plugin> left = plugin;
  int operations = 0;
  duringLogLine([&] {
    std::exchange(plugin, nullptr)->Uninit();
    // The test has given up its pointer by now, so the backup thread must be keeping the plug-in
    // alive.
    EXPECT_FALSE(left.expired());
    // Counts the operations without failing them, as ++operations is at least 1.
    disk.fails = [&](std::string_view, const Path&) { return ++operations == 0; };
  });
  clock.EndLastWait();
  EXPECT_TRUE(left.expired());
  EXPECT_EQ(operations, 0);
  EXPECT_THAT(host.Take(), ElementsAre(kStarted, kStarted));
}

TEST_F(Backup, RunsOnWhenTheSwitchCannotBeSaved) {
  Switch(true);
  clock.AwaitWait();
  disk.Break("Write", "修仙备份.ini");
  EXPECT_FALSE(Switch(false));
  EXPECT_TRUE(clock.IsWaiting() && plugin->Window().IsAutoBackupOn());
  EXPECT_THAT(host.Take(), ElementsAre(Logged("『修仙数据』→读写失败：修仙设置\\修仙备份.ini")));
}

}  // namespace
}  // namespace tarnvale
