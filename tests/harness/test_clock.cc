/*
 * Lets a test drive a thread that sleeps on the clock. Wait publishes its duration in waiting_ and
 * blocks until EndWait clears it or a stop is requested. The scheme serves one waiting thread at a
 * time.
 */
#include "harness/test_clock.h"

#include <utility>

namespace tarnvale {

DateTime ParseTime(const std::string& text) {
  using namespace std::chrono;
  // std::stoi stops at the first non-digit, so offset 5 of "2024-05-07" gives 5. The fields must
  // be zero-padded.
  const auto field = [&](std::size_t at) { return std::stoi(text.substr(at)); };
  return local_days(year(field(0)) / field(5) / field(8)) + hours(field(11)) + minutes(field(14)) +
         seconds(field(17));
}

bool TestClock::Wait(std::chrono::milliseconds duration, const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  waiting_ = duration;
  changed_.notify_all();
  changed_.wait(lock, stop, [&] { return !waiting_; });
  waiting_.reset();
  if (std::exchange(lastWait_, false)) {
    lock.unlock();
    std::unique_lock endLock(endMutex_);
    ending_ = true;
    // Keeps endMutex_ locked until the thread is over, so EndLastWait cannot see ending_ sooner.
    std::notify_all_at_thread_exit(ended, std::move(endLock));
  }
  return !stop.stop_requested();
}

std::chrono::milliseconds TestClock::AwaitWait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return waiting_.has_value(); });
  return *waiting_;
}

bool TestClock::IsWaiting() {
  const std::lock_guard lock(mutex_);
  return waiting_.has_value();
}

void TestClock::EndWait() {
  AwaitWait();
  const std::lock_guard lock(mutex_);
  // Cleared here already, so that a following AwaitWait cannot take this wait for the next one.
  waiting_.reset();
  changed_.notify_all();
}

void TestClock::EndLastWait() {
  AwaitWait();
  std::unique_lock lock(mutex_);
  lastWait_ = true;
  lock.unlock();
  EndWait();
  std::unique_lock endLock(endMutex_);
  ended.wait(endLock, [&] { return std::exchange(ending_, false); });
}

}  // namespace tarnvale
