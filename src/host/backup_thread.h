#pragma once

#include <atomic>
#include <mutex>
#include <stop_token>
#include <thread>

#include "host/environment.h"
#include "host/transactor.h"

namespace tarnvale {

// Copies the data folder once an hour, for as long as the switch in the settings is on.
// At most one such thread runs. Any thread may call, even that one, from within a host function.
class BackupThread {
 public:
  BackupThread(const Environment& environment, const Transactor& transactor)
      : environment_(environment), transactor_(transactor) {}
  BackupThread(const BackupThread&) = delete;
  BackupThread& operator=(const BackupThread&) = delete;
  ~BackupThread() { Stop(); }

  bool IsSwitchedOn() const;
  // On its own thread Stop cannot wait, and this object must not be destroyed.
  bool IsOwnThread() const { return threadId_ == std::this_thread::get_id(); }

  void Start();
  // Returns once the thread has ended. A copy that is under way is finished first.
  void Stop();
  // Stops for good: a settings window that is still open cannot start the thread again.
  void Close();

 private:
  enum class State { kEnded, kRunning, kStartedAgain };

  void Join();
  void Run();
  bool Copy() const;
  bool GoesOn();

  const Environment& environment_;
  const Transactor& transactor_;

  std::mutex control_;  // keeps Start and Stop apart; the backup thread never takes it
  std::thread thread_;
  std::stop_source stop_;
  std::atomic<std::thread::id> threadId_;
  std::atomic<State> state_ = State::kEnded;
  std::atomic<bool> closed_ = false;
};

}  // namespace tarnvale
