#pragma once

#include <windows.h>

#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "module/loaded_module.h"

namespace tarnvale {

// Plays the administrator, from a thread of its own, on a window of the host's thread.
class Administrator : public LoadedModule {
 public:
  static constexpr int kFirstLabel = 101;
  static constexpr int kFirstEdit = 201;
  static constexpr int kFirstButton = 301;
  static constexpr int kCheckBox = 401;

  // Returns when the window has closed, which is for `act` to bring about.
  void OpenWindow(const std::function<void()>& act) {
    std::future<void> shown = ExpectActivation(dialog_);
    const std::jthread administrator([&] {
      shown.wait();
      Sync();
      act();
    });
    HHOOK hook = SetWindowsHookExW(WH_CBT, OnWindowEvent, nullptr, GetCurrentThreadId());
    EXPECT_EQ(plugin->Setting(), 1);
    UnhookWindowsHookEx(hook);

    MSG message;
    EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) &&
                 message.message == WM_QUIT)
        << "the host's own loop would end";
  }

  void WithWindow(const std::function<void()>& act) {
    OpenWindow([&] {
      act();
      PostMessageW(dialog_, WM_CLOSE, 0, 0);
    });
  }

  // Clicks, and returns when the message box that this brings up has closed.
  void OpenBox(int id, const std::function<void(HWND box)>& act) {
    HWND box = nullptr;
    std::future<void> shown = ExpectActivation(box);
    const std::jthread click([&] { Click(id); });
    shown.wait();
    act(box);
  }

  HWND Unit(int id) const { return GetDlgItem(dialog_, id); }
  void Click(int id) const { SendMessageW(Unit(id), BM_CLICK, 0, 0); }

 protected:
  HWND dialog_ = nullptr;

 private:
  // Returns when the window's thread is taking messages.
  void Sync() const { SendMessageW(dialog_, WM_NULL, 0, 0); }

  std::future<void> ExpectActivation(HWND& window) {
    const std::lock_guard lock(mutex);
    awaited = &window;
    known = dialog_;
    activated = {};
    return activated.get_future();
  }

  static LRESULT CALLBACK OnWindowEvent(int event, WPARAM wParam, LPARAM lParam) {
    if (auto* window = reinterpret_cast<HWND>(wParam); event == HCBT_ACTIVATE) {
      const std::lock_guard lock(mutex);
      if (awaited != nullptr && window != known) {
        *std::exchange(awaited, nullptr) = window;
        activated.set_value();
      }
    }
    return CallNextHookEx(nullptr, event, wParam, lParam);
  }

  static inline std::mutex mutex;
  static inline HWND* awaited = nullptr;
  static inline HWND known = nullptr;
  static inline std::promise<void> activated;
};

}  // namespace tarnvale
