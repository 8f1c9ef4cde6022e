#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game/store/data_folder.h"
#include "host/settings_window.h"

namespace tarnvale {
namespace {

using Bound = SettingsWindow::Bound;

struct Place {
  int x, y, width, height;
};

struct Row {
  Bound bound;
  const wchar_t* caption;
  Place label, edit, button;
};

constexpr SIZE kWindowSize = {846, 504};
// In Tab order, with the check box last.
constexpr std::array<Row, 4> kRows = {{
    {Bound::kCultivationGainMin,
     L"获得修为下限",
     {32, 136, 112, 24},
     {32, 168, 112, 40},
     {152, 176, 64, 24}},
    {Bound::kCultivationGainMax,
     L"获得修为上限",
     {32, 231, 112, 24},
     {32, 264, 112, 40},
     {152, 274, 64, 24}},
    {Bound::kStoneGainMin,
     L"获得灵石下限",
     {264, 136, 112, 24},
     {264, 168, 112, 40},
     {392, 176, 64, 24}},
    {Bound::kStoneGainMax,
     L"获得灵石上限",
     {264, 232, 112, 24},
     {264, 263, 112, 40},
     {392, 272, 64, 24}},
}};
constexpr Place kCheckBoxPlace = {392, 224, 96, 24};

// A row's units have these ids plus the row's index.
constexpr int kFirstLabel = 101;
constexpr int kFirstEdit = 201;
constexpr int kFirstButton = 301;
constexpr int kCheckBox = 401;
constexpr int kRowCount = static_cast<int>(kRows.size());

std::wstring ToWide(const GbkText& text) {
  const std::u16string units = AnsiToWide(text);
  return {units.begin(), units.end()};
}

GbkText TextOf(HWND unit) {
  std::wstring text(GetWindowTextLengthW(unit) + 1, L'\0');
  text.resize(GetWindowTextW(unit, text.data(), static_cast<int>(text.size())));
  return WideToAnsi(std::u16string(text.begin(), text.end()));
}

// A dialog rather than a window class of our own: the system then runs the modal loop and the Tab
// key, and nothing stays registered that could point into the library after it is unloaded.
class SettingsView {
 public:
  explicit SettingsView(const SettingsWindow& model) : model_(model) {}
  SettingsView(const SettingsView&) = delete;
  SettingsView& operator=(const SettingsView&) = delete;
  ~SettingsView() { DeleteObject(font_); }

  bool Show() {
    struct alignas(DWORD) {
      DLGTEMPLATE header;
      WORD menu, windowClass, title;
    } empty{};
    empty.header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFOREGROUND;
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &empty.header, GetActiveWindow(), Procedure,
                            reinterpret_cast<LPARAM>(this));
    return dialog_ != nullptr;
  }

 private:
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    auto* view = reinterpret_cast<SettingsView*>(GetWindowLongPtrW(dialog, DWLP_USER));
    try {
      switch (message) {
        case WM_INITDIALOG: view->Build(dialog); return FALSE;  // the focus is set
        case WM_COMMAND: view->OnCommand(LOWORD(wParam), HIWORD(wParam)); return TRUE;
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
        default: return FALSE;
      }
    } catch (...) {  // nothing may unwind through the system's own frames
      EndDialog(dialog, 0);
      return TRUE;
    }
  }

  void Build(HWND dialog) {
    dialog_ = dialog;
    // Posted, since the thread that asks must not wait for ours.
    onClosing_.emplace(model_.Closing(),
                       [dialog] { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - kWindowSize.cx) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - kWindowSize.cy) / 2, kWindowSize.cx,
                 kWindowSize.cy, SWP_NOZORDER);
    for (int i = 0; i < kRowCount; ++i) {
      const Row& row = kRows[i];
      texts_[i] = model_.Read(row.bound);
      AddUnit(kFirstLabel + i, L"STATIC", row.caption, SS_CENTERIMAGE, row.label);
      AddUnit(kFirstEdit + i, L"EDIT", ToWide(texts_[i]), WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
              row.edit);
      AddUnit(kFirstButton + i, L"BUTTON", L"设置", WS_TABSTOP | BS_PUSHBUTTON, row.button);
    }
    AddUnit(kCheckBox, L"BUTTON", L"修仙自动备份", WS_TABSTOP | BS_AUTOCHECKBOX, kCheckBoxPlace);
    Tick(model_.IsAutoBackupOn());
    SetFocus(GetDlgItem(dialog, kFirstEdit));
  }

  void AddUnit(int id, const wchar_t* kind, const std::wstring& text, DWORD style, Place place) {
    HWND unit = CreateWindowExW(0, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, place.x,
                                place.y, place.width, place.height, dialog_,
                                reinterpret_cast<HMENU>(id), nullptr, nullptr);
    SendMessageW(unit, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  }

  void OnCommand(int id, int notification) {
    if (id == IDCANCEL) {
      Close();
    } else if (id == kCheckBox && notification == BN_CLICKED) {
      OnCheckBox();
    } else if (id >= kFirstButton && id < kFirstButton + kRowCount && notification == BN_CLICKED) {
      OnSave(id - kFirstButton);
    } else if (id >= kFirstEdit && id < kFirstEdit + kRowCount && notification == EN_CHANGE) {
      OnEdit(id - kFirstEdit);
    }
  }

  // The dialog's loop cannot end while a message box or an edit box's menu runs one inside it.
  void Close() {
    EndMenu();
    EnumThreadWindows(GetCurrentThreadId(), EndIfBoxOf, reinterpret_cast<LPARAM>(dialog_));
    EndDialog(dialog_, 0);
  }

  static BOOL CALLBACK EndIfBoxOf(HWND window, LPARAM dialog) {
    const bool isDialog = GetClassLongW(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG);
    if (isDialog && GetWindow(window, GW_OWNER) == reinterpret_cast<HWND>(dialog)) {
      EndDialog(window, IDCANCEL);  // it may be a question of the host's
    }
    return TRUE;
  }

  // Undoing a bad text serves for typing, pasting and input methods alike.
  void OnEdit(int row) {
    HWND edit = GetDlgItem(dialog_, kFirstEdit + row);
    const GbkText text = TextOf(edit);
    if (edit == nullptr || text == texts_[row]) return;
    if (SettingsWindow::Accepts(text)) {
      texts_[row] = text;
      return;
    }
    const std::wstring previous = ToWide(texts_[row]);
    const int afterCaret = GetWindowTextLengthW(edit) - HIWORD(SendMessageW(edit, EM_GETSEL, 0, 0));
    const int caret = std::max(static_cast<int>(previous.size()) - afterCaret, 0);
    SetWindowTextW(edit, previous.c_str());
    SendMessageW(edit, EM_SETSEL, caret, caret);
  }

  void OnSave(int row) {
    const bool saved = model_.Save(kRows[row].bound, texts_[row]);
    Tell(saved ? SettingsWindow::SavedMessage() : SettingsWindow::FailedMessage());
  }

  void OnCheckBox() {
    const bool ticked = IsDlgButtonChecked(dialog_, kCheckBox) == BST_CHECKED;
    if (model_.SwitchAutoBackup(ticked)) return;
    Tick(!ticked);
    Tell(SettingsWindow::FailedMessage());
  }

  void Tick(bool ticked) {
    CheckDlgButton(dialog_, kCheckBox, ticked ? BST_CHECKED : BST_UNCHECKED);
  }

  void Tell(const GbkText& message) {
    if (model_.Closing().stop_requested()) return;
    MessageBoxW(dialog_, ToWide(message).c_str(), ToWide(PluginName()).c_str(), MB_OK);
  }

  const SettingsWindow& model_;
  HWND dialog_ = nullptr;
  std::optional<std::stop_callback<std::function<void()>>> onClosing_;
  std::array<GbkText, kRows.size()> texts_;  // what each edit box holds
  // Where the face is missing, the character set picks another that has Chinese.
  HFONT font_ =
      CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Microsoft YaHei");
};

}  // namespace

bool ShowSettingsWindow(const SettingsWindow& window) { return SettingsView(window).Show(); }

}  // namespace tarnvale
