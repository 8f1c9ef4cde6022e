/*
 * Checks the JSON that the keyboard builder writes, both for single buttons and for the layout its
 * cursor leaves behind. The menu test parses the built text again and walks its rows, because
 * button ids are random and can only be checked by their shape. The last test draws such ids in
 * bulk and counts the distinct ones.
 */
#include "support/keyboard_builder.h"

#include <gmock/gmock.h>

#include <set>

#include "harness/data_files.h"

namespace tarnvale {
namespace {

TEST(KeyboardBuilder, WritesAButtonThatNoLabelCanBreak) {
  KeyboardBuilder keyboard;
  // Pasted in unescaped, this label would end its string and add a key x of its own. The list of
  // user ids is split at the comma.
  keyboard.AddButton("\",\"x\":\"\\\n\x01"_gbk, "/a"_gbk,
                     {.id = "7"_gbk, .enter = true, .style = 1, .userIds = "U1,U2"_gbk});
  EXPECT_EQ(
      keyboard.ToJson().ToUtf8(),
      R"({"content":{"rows":[{"buttons":[{"id":"7",)"
      R"("render_data":{"label":"\",\"x\":\"\\\n\u0001","visited_label":"visited","style":1},)"
      R"("action":{"type":2,"permission":{"type":2,"specify_user_ids":["U1","U2"]},)"
      R"("data":"/a","enter":true,"reply":false,"unsupport_tips":"不支持此操作"}}]}]}})");
}

TEST(KeyboardBuilder, MovesThroughRowsAndPadsWhatItSkips) {
  KeyboardBuilder keyboard;
  keyboard.SetRowLimit(2);
  for (int i = 0; i < 3; ++i) {
    keyboard.SetButtonInt("n"_gbk, i);
    keyboard.NextButton();
  }
  // With two buttons to a row, the third opened the second row and the cursor moved on to its last
  // free place.
  EXPECT_EQ(keyboard.RemainingInRow(), 1);
  keyboard.NewRow();
  // The third row is still empty, so this call stays there. The next one moves on regardless,
  // which leaves null for the third row.
  keyboard.NewRow(/*onlyWhenNotEmpty=*/true);
  keyboard.NewRow();
  keyboard.NextColumn();
  keyboard.SetButtonInt("n"_gbk, 3);
  EXPECT_EQ(keyboard.ToJson().ToUtf8(),
            R"({"content":{"rows":[{"buttons":[{"n":0},{"n":1}]},{"buttons":[{"n":2}]},)"
            R"(null,{"buttons":[null,{"n":3}]}]}})");
}

TEST(BuildMenuKeyboard, PairsLabelsWithCommandsAsFarAsTheyGo) {
  JsonValue json;
  // The raw string holds a backslash and an n, which the builder takes as a row break. The blank
  // row disappears, D has an empty command and E none, so both are dropped, and C has no flag,
  // which counts as false.
  ASSERT_TRUE(json.Parse(BuildMenuKeyboard(R"(A,B\n\nC,D\nE)"_gbk, "/a,/b,/c,"_gbk, "1,0"_gbk)));
  std::string layout;
  for (const JsonValue& row : json.Members("content.rows"_gbk)) {
    for (const JsonValue& button : row.Members("buttons"_gbk)) {
      EXPECT_THAT(button.GetString("id"_gbk).Bytes(),
                  testing::AllOf(testing::SizeIs(12), testing::Each(testing::AllOf(
                                                          testing::Ge('a'), testing::Le('z')))));
      for (const char* path :
           {"render_data.label", "action.data", "action.enter", "action.reply"}) {
        layout += button.ToText(GbkText(path), {.escaping = JsonEscaping::kNone}).Bytes() + " ";
      }
    }
    layout += "| ";
  }
  EXPECT_EQ(layout, "A /a true true B /b false true | C /c false true | ");
}

TEST(RandomLetters, GivesIdsThatDoNotRepeat) {
  std::set<GbkText> ids;
  for (int i = 0; i < 100'000; ++i) ids.insert(RandomLetters(12));
  EXPECT_EQ(ids.size(), 100'000);
}

}  // namespace
}  // namespace tarnvale
