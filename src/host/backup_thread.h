#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "host/environment.h"
#include "host/transactor.h"

namespace tarnvale {

bool IsAutoBackupOn(const Transactor& transactor);

// Copies the data folder once an hour, for as long as the switch in the settings is on.
// At most one such thread runs. Any thread may call, even that one, from within a host function.
class BackupThread {
 public:
  BackupThread(const Environment& environment, const Transactor& transactor);
  BackupThread(const BackupThread&) = delete;
  BackupThread& operator=(const BackupThread&) = delete;
  ~BackupThread() { Stop(); }

  void Start();

  // Waits until the thread has ended; a copy that is under way is finished first. But a host
  // function may be waiting for the caller, so a thread that is inside one is left to end on its
  // return, without a further step. False in that case.
  bool Stop();

  // Stops for good. A thread that is left behind keeps `owner`, and so this object, until it ends.
  bool Close(std::shared_ptr<void> owner);

 private:
  void Main();
  std::optional<std::stop_token> NextRun();
  void Run(const std::stop_token& stop);
  bool Copy() const;
  bool GoesOn();
  void CallHost(const std::function<void()>& call);

  const Environment& environment_;
  const Transactor transactor_;  // reaches the host through CallHost

  std::mutex control_;  // keeps Start and Stop apart
  std::mutex mutex_;    // guards the state below
  std::stop_source stop_;
  bool wanted_ = false;  // there is a Start that the thread has yet to act on
  bool alive_ = false;   // the thread will look at `wanted_` before it ends
  bool inHost_ = false;
  bool closed_ = false;
  std::shared_ptr<void> owner_;

  std::jthread thread_;  // last, so that it ends before what it uses
};

}  // namespace tarnvale
