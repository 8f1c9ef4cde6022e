/*
 * Operates the settings window as an administrator would and checks its layout, what its fields
 * accept and what its buttons and check box save. The test's thread stays inside Setting while the
 * steps run on a second thread. A message box needs a third, which waits in the click that raised
 * it. Clicks and keys are sent, so their effect on the files can be read as soon as they return.
 */
#include <windows.h>

#include <array>
#include <cstring>
#include <thread>

#include "module/windows/administrator.h"

namespace tarnvale {
namespace {

using testing::ElementsAre;

std::wstring TextOf(HWND window) {
  std::array<wchar_t, 100> text{};
  // Sending the message also reads controls that belong to another thread. At most 99 characters
  // fit beside the terminator.
  SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

class SettingsView : public Administrator {
 protected:
  bool IsTicked() const { return SendMessageW(Unit(kCheckBox), BM_GETCHECK, 0, 0) == BST_CHECKED; }

  // Clicks, and gives the title and the text of the message box that this brings up.
  std::wstring ClickForBox(int id) {
    std::wstring said;
    OpenBox(id, [&](HWND box) {
      said = TextOf(box) + L":";
      for (HWND child = nullptr;
           (child = FindWindowExW(box, child, L"Static", nullptr)) != nullptr;) {
        said += TextOf(child);
      }
      // Posted, so that this thread does not wait inside a box that is closing. OpenBox returns
      // after the box has gone, and by then the text is complete.
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    return said;
  }

  std::wstring TypeOver(int id, std::wstring_view keys) const {
    // Selects the old text, so the first accepted key replaces it. The keys go through the
    // control's own filter, unlike text that is set directly.
    SendMessageW(Unit(id), EM_SETSEL, 0, -1);
    for (const wchar_t key : keys) SendMessageW(Unit(id), WM_CHAR, key, 0);
    return TextOf(Unit(id));
  }

  std::wstring Paste(int id, const std::wstring& text) const {
    const std::size_t size = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(memory), text.c_str(), size);
    GlobalUnlock(memory);
    while (!OpenClipboard(dialog_)) std::this_thread::yield();
    EmptyClipboard();
    // The clipboard owns the memory from here on, so it is not freed.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    SendMessageW(Unit(id), WM_PASTE, 0, 0);
    return TextOf(Unit(id));
  }

  std::string Describe(HWND window) const {
    RECT place;
    GetWindowRect(window, &place);
    // A rectangle is two points, hence the 2. The result is relative to the dialog's client area
    // and does not depend on where the window opened.
    MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&place), 2);
    const std::wstring text = TextOf(window);
    return (testing::Message() << text << " " << place.left << "," << place.top << " "
                               << place.right - place.left << "x" << place.bottom - place.top)
        .GetString();
  }
};

TEST_F(SettingsView, ShowsItsUnitsInTabOrderAlsoAfterAReload) {
  for (int time = 0; time < 3; ++time) {
    // The first two rounds open the window twice on one module, the third on a freshly loaded one.
    if (time == 2) Load();
    WithWindow([&] {
      EXPECT_THAT(Describe(dialog_),
                  testing::AllOf(testing::StartsWith(" "), testing::EndsWith(" 846x504")));
      std::vector<std::string> units;
      for (int row = 0; row < 4; ++row) units.push_back(Describe(Unit(kFirstLabel + row)));
      // Follows the Tab key from the first field until it comes round again. Labels are no tab
      // stops, so they were listed by ID before.
      HWND unit = Unit(kFirstEdit);
      do {
        units.push_back(Describe(unit));
        unit = GetNextDlgTabItem(dialog_, unit, FALSE);
      } while (unit != Unit(kFirstEdit));
      EXPECT_THAT(
          units,
          ElementsAre("获得修为下限 32,136 112x24", "获得修为上限 32,231 112x24",
                      "获得灵石下限 264,136 112x24", "获得灵石上限 264,232 112x24",
                      "2500 32,168 112x40", "设置 152,176 64x24", "5000 32,264 112x40",
                      "设置 152,274 64x24", "2500 264,168 112x40", "设置 392,176 64x24",
                      "5000 264,263 112x40", "设置 392,272 64x24", "修仙自动备份 392,224 96x24"));
      EXPECT_FALSE(IsTicked());
    });
  }
}

TEST_F(SettingsView, SavesEachIntegerByItsOwnButtonWhileTheGameGoesOn) {
  WithWindow([&] {
    EXPECT_EQ(TypeOver(kFirstEdit, L"8a0-0.0"), L"8000");
    // The last 9 is refused because it would pass the smallest 64-bit integer,
    // -9223372036854775808.
    EXPECT_EQ(TypeOver(kFirstEdit + 1, L"-9223372036854775809"), L"-922337203685477580");
    EXPECT_EQ(TypeOver(kFirstEdit + 2, L"\b"), L"");
    EXPECT_EQ(TypeOver(kFirstEdit + 3, L"6"), L"6");
    // A paste is taken whole or not at all: 1x leaves the 6 alone, while 12 is added behind it.
    EXPECT_EQ(Paste(kFirstEdit + 3, L"1x"), L"6");
    EXPECT_EQ(Paste(kFirstEdit + 3, L"12"), L"612");
    // Row 1 is left out, so its long number is typed but never saved. The lone minus sign then
    // fails, and the file keeps 5000 as the upper limit.
    for (const int row : {0, 2, 3}) {
      EXPECT_EQ(ClickForBox(kFirstButton + row), L"Tarnvale:设置成功");
    }

    TypeOver(kFirstEdit + 1, L"-");
    EXPECT_EQ(ClickForBox(kFirstButton + 1), L"Tarnvale:设置失败");

    plugin->FriendMessage("A", "M", "修炼");
    // The saved limits are now crossed, 8000 below and 5000 above, and the gain must still be at
    // least 5000. The window is open all the while.
    EXPECT_GE(std::stoi(files.Get("玩家修为.ini", "修为", "1")), 5000);
  });
  EXPECT_EQ(files.Read("修仙设置/获得修为.ini"), "[获得修为]\r\n下限=8000\r\n上限=5000\r\n");
  EXPECT_EQ(files.Read("修仙设置/获得灵石.ini"), "[获得灵石]\r\n下限=\r\n上限=612\r\n");
}

TEST_F(SettingsView, SwitchesTheBackupAndOwnsUpToAFailedSave) {
  files.Set("修仙设置/插件设置.ini", "Plugin", "BackupRoot", "备份");
  WithWindow([&] {
    Click(kCheckBox);
    EXPECT_EQ(files.Get("修仙设置/修仙备份.ini", "修仙备份", "状态"), "真");
  });
  // A new window has to take its tick from the saved file.
  WithWindow([&] {
    EXPECT_TRUE(IsTicked());
    Click(kCheckBox);
    EXPECT_EQ(files.Get("修仙设置/修仙备份.ini", "修仙备份", "状态"), "假");
    EXPECT_THAT(host.Take(), testing::Contains(Logged("『修仙备份』→关闭修仙自动备份成功！")));

    // Without the folder nothing can be saved, so the field and the check box must both report
    // failure, and the tick must not stay on.
    std::filesystem::remove_all(files.PathOf("修仙设置"));
    EXPECT_EQ(ClickForBox(kFirstButton), L"Tarnvale:设置失败");
    EXPECT_EQ(ClickForBox(kCheckBox), L"Tarnvale:设置失败");
    EXPECT_FALSE(IsTicked());
  });
}

}  // namespace
}  // namespace tarnvale
