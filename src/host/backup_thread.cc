#include "host/backup_thread.h"

#include <exception>

#include "game/store/settings.h"
#include "host/backup_copy.h"

namespace tarnvale {
namespace {

constexpr std::chrono::seconds kWaitAtStart{5};
constexpr std::chrono::seconds kWaitAfterCopy{3};
constexpr std::chrono::hours kWaitBetweenCopies{1};

}  // namespace

bool BackupThread::IsSwitchedOn() const {
  return transactor_.Read([](Transaction& store) { return Settings(store).AutoBackup().IsTrue(); });
}

void BackupThread::Start() {
  if (IsOwnThread()) return;
  const std::lock_guard lock(control_);
  if (closed_) return;
  const bool running = state_.exchange(State::kStartedAgain) != State::kEnded;
  if (running && !stop_.stop_requested()) return;

  Join();
  stop_ = {};
  thread_ = std::thread([this] {
    threadId_ = std::this_thread::get_id();
    try {
      Run();
    } catch (const std::exception&) {  // it would end the host
      stop_.request_stop();
    }
    threadId_ = std::thread::id();
  });
}

void BackupThread::Stop() {
  if (IsOwnThread()) {
    stop_.request_stop();
    return;
  }
  const std::lock_guard lock(control_);
  Join();
}

void BackupThread::Close() {
  closed_ = true;
  Stop();
}

void BackupThread::Join() {
  stop_.request_stop();
  if (thread_.joinable()) thread_.join();
}

void BackupThread::Run() {
  const auto wait = [&](auto time) { return environment_.clock.Wait(time, stop_.get_token()); };
  const auto log = [&](const GbkText& news) {
    transactor_.Host().OutputLog("『修仙备份』→"_gbk + news);
  };

  if (!wait(kWaitAtStart)) return;
  log("启动了一个循环线程！"_gbk);
  while (!stop_.stop_requested()) {
    const bool copied = Copy();
    if (!wait(kWaitAfterCopy)) return;
    log(copied ? "自动备份成功"_gbk : "自动备份失败"_gbk);
    if (!wait(kWaitBetweenCopies) || !GoesOn()) return;
  }
}

bool BackupThread::Copy() const {
  try {
    return MakeBackupCopy(environment_, transactor_);
  } catch (const std::exception&) {  // no memory for the files, or a name that is no path
    return false;
  }
}

// Someone may tick the switch between our look at it and our end. Their Start finds us running,
// so we must look again.
bool BackupThread::GoesOn() {
  for (;;) {
    state_ = State::kRunning;
    if (IsSwitchedOn()) return true;
    State expected = State::kRunning;
    if (state_.compare_exchange_strong(expected, State::kEnded)) return false;
  }
}

}  // namespace tarnvale
