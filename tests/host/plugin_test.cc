/*
 * Tests how the plug-in treats its setting files, the host's events and the numbers typed into its
 * settings window. World enables the plug-in before each test body, so the default files already
 * exist. Events go in through World::Event, and the tests compare the host calls that come out and
 * the files that remain.
 */
#include <gmock/gmock.h>

#include "harness/world.h"

namespace tarnvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Lifecycle : public testing::Test, public World {};
class Events : public testing::Test, public World {
 protected:
  Calls Press(Text user, Text button) { return Event("INTERACTION_CREATE", "G", user, button); }
  // World::Event sends "I" as the interaction id, which must come back with the code.
  static HostCall Answer(Text code) { return {"回应互动事件", {"I", code}}; }
  std::string KickLog() const { return files.Get("谁踢我.log", "被踢群", "谁踢我"); }
};

TEST_F(Lifecycle, EnableWritesMissingSettingsAndLeavesTheRest) {
  EXPECT_EQ(files.Read("修仙设置/获得修为.ini"), "[获得修为]\r\n下限=2500\r\n上限=5000\r\n");
  EXPECT_EQ(files.Read("修仙设置/获得灵石.ini"), "[获得灵石]\r\n下限=2500\r\n上限=5000\r\n");
  EXPECT_EQ(files.Read("修仙设置/修仙备份.ini"), "[修仙备份]\r\n状态=假\r\n");
  EXPECT_EQ(files.Read("修仙设置/插件设置.ini"),
            "; 修改后请仍以 ANSI（GBK）编码保存本文件\r\n"
            "[Plugin]\r\nOwnerUserId=\r\nPluginDescription=\r\nWelcomeTemplateId=\r\n"
            "WelcomeKeyboardId=\r\nBackupRoot=\r\n");
  EXPECT_EQ(files.All().size(), 4);

  // An existing file stays as it is, even when empty, and so does a count of 7; the negative count
  // further down is reset to 0.
  files.Write("修仙设置/获得修为.ini", "");
  files.Write("修仙ID.ini", "[当前ID数]\r\n当前ID数=7\r\n");
  const Snapshot before = files.All();
  plugin->Enable();
  EXPECT_EQ(files.All(), before);

  files.Set("修仙ID.ini", "当前ID数", "当前ID数", "-3");
  plugin->Enable();
  EXPECT_EQ(files.Get("修仙ID.ini", "当前ID数", "当前ID数"), "0");
}

TEST_F(Events, WelcomeGroupsAndFriends) {
  SetPluginSetting("WelcomeTemplateId", "T1");
  SetPluginSetting("WelcomeKeyboardId", "K\"}\\");
  const auto welcome = [](Text function, Text target) {
    return HostCall{function,
                    {target, "", "T1",
                     R"([{"key":"title","value":"一起来玩修仙吖！\r\n "},)"
                     R"({"key":"data1","value":"欢迎来到修仙世界\r\n "},)"
                     R"({"key":"data2","value":"点击下方按钮，一起来玩修仙吧\r\n "}])",
                     R"({"id":"K\"}\\"})", ""}};
  };
  EXPECT_THAT(Event("GROUP_ADD_ROBOT", "G", "U"), ElementsAre(welcome("发送群markdown", "G")));
  EXPECT_THAT(Event("FRIEND_ADD", "G", "U"), ElementsAre(welcome("发送单聊markdown", "U")));
  // Event names are case-sensitive, so this one is ignored.
  EXPECT_THAT(Event("friend_add", "G", "U"), IsEmpty());
}

TEST_F(Events, RemovalsAreLoggedNewestFirstUnlessTheyWouldBreakTheLog) {
  EXPECT_THAT(Event("GROUP_DEL_ROBOT", "G1", "U1"), IsEmpty());
  // The log has the form user:group|, so a separator or line break in either id would break it.
  for (const char* id : {"a|b", "a:b", "a\r\nb"}) {
    Event("GROUP_DEL_ROBOT", id, "U");
    Event("GROUP_DEL_ROBOT", "G", id);
  }
  // With "U:" and "|" this entry would take 10242 bytes, and it is dropped.
  Event("GROUP_DEL_ROBOT", std::string(10239, 'G'), "U");
  Event("GROUP_DEL_ROBOT", "G2", "億");
  EXPECT_EQ(KickLog(), "億:G2|U1:G1|");

  // The new entry takes 1 + 1 + 10230 + 1 = 10233 bytes. Each older one takes 6 in GBK, where 億 is
  // two bytes, so one makes 10239 and both would make 10245. The oldest, U1:G1, falls out.
  const std::string longGroup(10239 - 9, 'G');  // leaves room for just one of the two
  Event("GROUP_DEL_ROBOT", longGroup, "U");
  EXPECT_EQ(KickLog(), "U:" + longGroup + "|億:G2|");
}

TEST_F(Events, TheCompensationButtonRegistersAndPaysOnce) {
  const auto toGroup = [](Text text) { return HostCall{"发送群消息", {"G", text, "", "0"}}; };
  EXPECT_THAT(
      Press("U", "领取补偿"),
      ElementsAre(toGroup("━━━━━━━━━━━━━\r\n┃正在初始化您的个人信息\r\n━━━━━━━━━━━━━"), Answer("0"),
                  toGroup("────────────\r\n┃领取补偿成功\r\nID：1\r\n────────────\r\n"
                          "★补偿奖励如下★\r\n\r\n┃修为：588888\r\n┃灵石：888888\r\n────────────")));
  const Snapshot paid = files.All();
  EXPECT_THAT(Press("U", "领取补偿"), ElementsAre(Answer("3")));
  EXPECT_THAT(InGroup("U", "领取补偿").at(0).arguments[1], testing::HasSubstr("已经领取过了"));
  EXPECT_THAT(Press("V", "回调事件-返回"), ElementsAre(Answer("1")));
  // A trailing space makes it another button, and the next line has a line break in the user id.
  // Neither gets an answer.
  EXPECT_THAT(Press("V", "领取补偿 "), IsEmpty());
  EXPECT_THAT(Press("V\n", "领取补偿"), IsEmpty());

  // V is new, so paying also means registering. When this write fails, neither may leave a trace
  // in the files, and no message is sent to the group.
  disk.Break("Write", "修仙补偿.ini");
  EXPECT_THAT(Press("V", "领取补偿"),
              ElementsAre(Logged("『修仙数据』→读写失败：修仙补偿\\修仙补偿.ini"), Answer("1")));
  EXPECT_EQ(files.All(), paid);
}

// The largest and the smallest 64-bit integer pass, and one more than the largest fails, as does a
// full-width digit.
TEST(SettingsWindow, AcceptsOnlyWhatCanBecomeA64BitInteger) {
  for (const char* text : {"", "-", "007", "9223372036854775807", "-9223372036854775808"}) {
    EXPECT_TRUE(SettingsWindow::Accepts(GbkText(text))) << text;
  }
  for (const char* text : {"+1", "--1", "1-", " 1", "1.5", "１", "9223372036854775808"}) {
    EXPECT_FALSE(SettingsWindow::Accepts(GbkText::FromUtf8(text))) << text;
  }
}

}  // namespace
}  // namespace tarnvale
