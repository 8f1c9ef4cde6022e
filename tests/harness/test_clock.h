#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace tarnvale {

// "2024-05-07 12:00:00"
DateTime ParseTime(const std::string& text);

// Time stands still until the test moves it, and a wait lasts until the test ends it.
class TestClock final : public Clock {
 public:
  DateTime Now() override { return now_; }
  bool Wait(std::chrono::milliseconds duration, const std::stop_token& stop) override;

  void Set(const std::string& time) { now_ = ParseTime(time); }
  void Advance(std::chrono::seconds duration) { now_ = now_.load() + duration; }

  // Blocks until a thread waits, and tells for how long it wants to.
  std::chrono::milliseconds AwaitWait();
  bool IsWaiting();
  // Lets that thread go on.
  void EndWait();
  // The same, for a thread that is expected to end: blocks until it has.
  void EndLastWait();

 private:
  std::atomic<DateTime> now_ = ParseTime("2024-05-07 12:00:00");
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::optional<std::chrono::milliseconds> waiting_;
  bool lastWait_ = false;

  std::mutex endMutex_;  // held by the thread from its last wait to its end
  // Never freed: an ending thread that nobody joins notifies it after the test has gone on.
  static inline std::condition_variable& ended = *new std::condition_variable;
  bool ending_ = false;
};

}  // namespace tarnvale
