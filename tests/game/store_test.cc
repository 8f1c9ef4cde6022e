/*
 * Checks how messages and the files behind them hold together when the disk fails or somebody else
 * changes the files. A hook sees each disk operation and can record it, fail it, throw, or alter a
 * file at that moment. The tests then compare the whole set of files and the exact calls sent: a
 * message that cannot be stored sends one notice of failure and leaves the files as they were. A
 * commit that sticks halfway is the exception, as it is finished later.
 */
#include <gmock/gmock.h>

#include "game/store/game_store.h"
#include "harness/world.h"

namespace tarnvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const HostCall kNotStored = {
    "发送单聊消息", {"A", "────────────\r\n┃数据保存失败\r\n┃请稍后再试\r\n────────────", "", "M"}};

class Store : public testing::Test, public World {
 protected:
  // An empty message registers A, who gets id 1; the tests use that id as the key in the files.
  Store() { Ask("A", ""); }
};

TEST_F(Store, SeesAFileChangedReplacedOrDeletedFromOutside) {
  for (const char* amount : {"1", "2", "3"}) {  // the same size, and within one tick of the clock
    files.Set("玩家修为.ini", "修为", "1", amount);
    EXPECT_THAT(Ask("A", "修仙个人信息"), HasSubstr(std::string("修为：") + amount));
  }
  // Written under another name and then moved over the old file, as a restored copy might be. It
  // has bare "\n" breaks and none at the end, and must be read all the same.
  NativeFileSystem().Write(files.PathOf("restored"), "[修为]\n1=44"_gbk.Bytes());
  NativeFileSystem().Rename(files.PathOf("restored"), files.PathOf("玩家修为.ini"));
  EXPECT_THAT(Ask("A", "修仙个人信息"), HasSubstr("修为：44"));
  std::filesystem::remove(files.PathOf("玩家修为.ini"));
  EXPECT_THAT(Ask("A", "查询修仙者1"), HasSubstr("玩家不存在"));
}

TEST_F(Store, TouchesNoMoreThanAMessageNeeds) {
  SetOwner("A");
  Ask("B", "");
  std::vector<std::string> operations;
  // The hook only takes notes here: it returns false, so no operation fails.
  disk.fails = [&](std::string_view operation, const Path& path) {
    operations.push_back(std::string(operation) + " " + path.filename().string());
    return false;
  };
  InGroup("A", "早上好");
  // Chatter that is no command costs one look at the file of ids and reads nothing.
  EXPECT_THAT(operations, ElementsAre("Stat 修仙ID.ini"));

  InGroup("A", "同舟共济5");
  EXPECT_THAT(operations, testing::Contains(testing::StartsWith("Write")).Times(1));
}

TEST_F(Store, NeverTakesAnUnreadableFileForEmpty) {
  const Calls refusal = {Logged("『修仙数据』→读写失败：玩家修为.ini"), kNotStored};
  files.Set("玩家修为.ini", "修为", "1", "100");
  const Snapshot before = files.All();
  for (const char* operation : {"Stat", "Read"}) {
    disk.Break(operation, "玩家修为.ini");
    EXPECT_EQ(InPrivate("A", "修仙签到"), refusal);
    EXPECT_EQ(files.All(), before);
  }
  disk.Mend();

  // The same content as UTF-8, with and without a byte order mark. Either must be refused like a
  // failed read, since a file taken for empty would be saved without its old contents.
  for (const char* utf8 : {"\xEF\xBB\xBF[修为]\r\n1=100\r\n", "[修为]\r\n1=100\r\n"}) {
    WriteBytes(files.PathOf("玩家修为.ini"), utf8);
    const Snapshot saved = files.All();
    EXPECT_EQ(InPrivate("A", "修仙签到"), refusal);
    EXPECT_EQ(files.All(), saved);
  }

  files.Write("玩家修为.ini", "[修为]\r\n1=100\r\n");
  Ask("A", "修仙签到");
  // The 100 already there plus the 18888 of a sign-in, so the refused attempts before it added
  // nothing.
  EXPECT_EQ(files.Get("玩家修为.ini", "修为", "1"), "18988");
}

TEST_F(Store, NeverOverwritesAFileThatWasRestoredWhileAMessageRan) {
  const std::string whole = files.Read("修仙ID.ini");
  files.Write("修仙ID.ini", "");  // as a copy begins
  // The file comes back just as the commit begins to write, after the message has read the empty
  // one. The commit must notice this and give way.
  disk.fails = [&](std::string_view operation, const Path&) {
    if (operation == "Write") files.Write("修仙ID.ini", whole);
    return false;
  };
  EXPECT_THAT(InPrivate("A", "早上好"),
              ElementsAre(Logged("『修仙数据』→读写失败：修仙ID.ini"), kNotStored));
  EXPECT_EQ(files.Read("修仙ID.ini"), whole);
}

TEST_F(Store, AFailedMessageSendsOnlyTheFailureAndRegistersNobody) {
  std::filesystem::remove(files.PathOf("修仙补偿"));
  const Snapshot before = files.All();
  EXPECT_THAT(
      InGroup("B", "领取补偿"),
      ElementsAre(Logged("『修仙数据』→读写失败：修仙补偿\\修仙补偿.ini"),
                  HostCall{"发送群消息", {"G", "\r\n" + kNotStored.arguments[1], "", "M"}}));
  EXPECT_EQ(files.All(), before);
  // C gets id 2, the one B would have had, so the failed message used up no number.
  EXPECT_THAT(Ask("C", "修仙个人信息"), HasSubstr("ID：2"));
}

TEST_F(Store, AMarkerThatLingersAfterItsRemovalCompletesNoFailedMessage) {
  const Snapshot before = files.All();
  // The marker is there before the message starts. If it counted for this message, files from a
  // commit that failed partway could be put in place.
  files.Write("tarnvale-commit", "");
  disk.Break("Write", "玩家灵石.ini");
  EXPECT_THAT(Ask("A", "修仙签到"), HasSubstr("数据保存失败"));
  EXPECT_EQ(files.All(), before);
}

TEST_F(Store, AnExceptionFailsTheMessageAndStoresNothing) {
  disk.fails = [](std::string_view operation, const Path&) {
    // A throw may stand as one branch of ?:, and the whole then has the type of the other, bool.
    // Unlike a failed operation, the exception leaves no log line.
    return operation == "Write" ? throw std::bad_alloc() : false;
  };
  EXPECT_THAT(InPrivate("A", "修仙签到"), ElementsAre(kNotStored));
  EXPECT_THAT(Ask("A", "修仙个人信息"), HasSubstr("修为：0"));
}

TEST_F(Store, IsLeftAloneByCallsThatOutliveUninit) {
  plugin->Uninit();
  int operations = 0;
  // The count is at least 1 when compared, so this never makes an operation fail; it only counts.
  disk.fails = [&](std::string_view, const Path&) { return ++operations == 0; };
  for (const char* text : {"早上好", "修仙签到"}) EXPECT_THAT(InPrivate("A", text), IsEmpty());
  plugin->Enable();
  EXPECT_FALSE(plugin->Window().SwitchAutoBackup(true));
  EXPECT_EQ(operations, 0);
}

TEST_F(Store, AFileThatSticksHalfwayThroughACommitHoldsUpWritersButNotChatter) {
  disk.Break("Rename", "玩家灵石.ini");
  const Calls calls = InPrivate("A", "修仙签到");
  ASSERT_EQ(calls.size(), 2);
  EXPECT_EQ(calls[0], Logged("『修仙数据』→读写失败：玩家灵石.ini"));
  // The sign-in counts as stored although one file could not be moved into place, so the player is
  // told of success and the log of the trouble.
  EXPECT_THAT(calls[1].arguments[1], HasSubstr("签到成功"));

  EXPECT_THAT(InPrivate("A", "早上好"), IsEmpty());
  // Even a message that only reads is refused, because the file it needs still has its old
  // contents.
  EXPECT_THAT(InPrivate("A", "修仙个人信息"), ElementsAre(calls[0], kNotStored));
  EXPECT_THAT(InPrivate("A", "设置性别男"), ElementsAre(calls[0], kNotStored));
  disk.Mend();
  // The next message after the repair finishes the commit first, and both amounts from the sign-in
  // are there.
  EXPECT_THAT(Ask("A", "修仙个人信息"), HasSubstr("修为：18888\r\n┃灵石：18888"));
}

TEST_F(Store, IgnoresASenderWhoseIdNoFileCanHold) {
  const Snapshot before = files.All();
  // A sender's id becomes a key in the files, where a line break, '=', a leading '[' or ';', or a
  // space or tab at either end would not read back as the same key.
  for (const char* user : {"", "\tA", "A ", "B\r\nC", "B=1", "[B]", ";B"}) {
    EXPECT_THAT(InGroup(user, "修炼"), IsEmpty()) << user;
  }
  EXPECT_EQ(files.All(), before);
}

TEST_F(Store, ForgetsAnAbandonedTransactionAndRefusesWhatNoFileCanHold) {
  GameStore store(disk, files.Folder());
  const auto write = [](Transaction& transaction, const GbkText& value) {
    transaction.Write("a.ini"_gbk, "s"_gbk, "k"_gbk, value);
  };
  {
    Transaction abandoned(store);
    // 10238 bytes and one character of two bytes make 10240. Read stops before the character
    // instead of cutting it in half, while ReadWhole gives everything. Both see the transaction's
    // own write before any commit.
    write(abandoned, GbkText(std::string(10238, 'x')) + "億"_gbk);
    EXPECT_EQ(abandoned.Read("a.ini"_gbk, "s"_gbk, "k"_gbk).Size(), 10238);
    EXPECT_EQ(abandoned.ReadWhole("a.ini"_gbk, "s"_gbk, "k"_gbk).Size(), 10240);
  }
  Transaction next(store);
  // The first transaction ended without Commit, so nothing of its write may show here.
  EXPECT_EQ(next.Read("a.ini"_gbk, "s"_gbk, "k"_gbk), GbkText());
  // A line break would split the item in two, so the commit has to refuse the value.
  write(next, "two\nlines"_gbk);
  EXPECT_FALSE(next.Commit().stored);
}

}  // namespace
}  // namespace tarnvale
