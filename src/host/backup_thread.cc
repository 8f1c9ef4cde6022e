#include "host/backup_thread.h"

#include <exception>
#include <utility>

#include "game/store/settings.h"
#include "host/backup_copy.h"

namespace tarnvale {
namespace {

constexpr std::chrono::seconds kWaitAtStart{5};
constexpr std::chrono::seconds kWaitAfterCopy{3};
constexpr std::chrono::hours kWaitBetweenCopies{1};

}  // namespace

bool IsAutoBackupOn(const Transactor& transactor) {
  return transactor.Read([](Transaction& store) { return Settings(store).AutoBackup().IsTrue(); });
}

BackupThread::BackupThread(const Environment& environment, const Transactor& transactor)
    : environment_(environment),
      transactor_(transactor, [this](const auto& call) { CallHost(call); }) {}

void BackupThread::Start() {
  const std::lock_guard control(control_);
  const std::lock_guard lock(mutex_);
  if (closed_) return;
  if (stop_.stop_requested()) stop_ = {};
  if (!alive_) thread_ = std::jthread([this] { Main(); });
  alive_ = wanted_ = true;
}

bool BackupThread::Stop() {
  const std::lock_guard control(control_);
  std::unique_lock lock(mutex_);
  wanted_ = false;
  stop_.request_stop();
  if (inHost_) {
    if (closed_ && thread_.joinable()) thread_.detach();
    return false;
  }
  lock.unlock();
  if (thread_.joinable()) thread_.join();
  return true;
}

bool BackupThread::Close(std::shared_ptr<void> owner) {
  std::unique_lock lock(mutex_);
  closed_ = true;
  if (alive_) owner_ = std::move(owner);
  lock.unlock();
  return Stop();
}

void BackupThread::Main() {
  while (const std::optional<std::stop_token> stop = NextRun()) {
    try {
      Run(*stop);
    } catch (const std::exception&) {  // it would end the host
    }
  }
  const std::shared_ptr<void> owner = std::move(owner_);  // this object may go with it
}

// A Start that came while the last run was ending found the thread alive, and relies on it.
std::optional<std::stop_token> BackupThread::NextRun() {
  const std::lock_guard lock(mutex_);
  alive_ = std::exchange(wanted_, false);
  return alive_ ? std::optional(stop_.get_token()) : std::nullopt;
}

void BackupThread::Run(const std::stop_token& stop) {
  const auto wait = [&](auto time) { return environment_.clock.Wait(time, stop); };
  const auto log = [&](const GbkText& news) {
    transactor_.Send(LogLine{"『修仙备份』→"_gbk + news});
  };

  if (!wait(kWaitAtStart)) return;
  log("启动了一个循环线程！"_gbk);
  while (!stop.stop_requested()) {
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

// The switch has the last word over every Start that came before our look at it.
bool BackupThread::GoesOn() {
  std::unique_lock lock(mutex_);
  wanted_ = false;
  lock.unlock();
  return IsAutoBackupOn(transactor_);
}

// Once a Stop may be waiting for the thread, it calls the host no more.
void BackupThread::CallHost(const std::function<void()>& call) {
  std::unique_lock lock(mutex_);
  if (stop_.stop_requested()) return;
  inHost_ = true;
  lock.unlock();
  try {
    call();
  } catch (const std::exception&) {  // only a log line is lost
  }
  lock.lock();
  inHost_ = false;
}

}  // namespace tarnvale
