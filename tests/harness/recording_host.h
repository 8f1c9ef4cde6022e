#pragma once

#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "stand_in/host_functions.h"

namespace tarnvale {

using Calls = std::vector<HostCall>;

inline void PrintTo(const HostCall& call, std::ostream* out) {
  *out << call.function;
  for (const std::string& argument : call.arguments) *out << " <" << argument << '>';
}

inline HostCall Logged(const std::string& line) { return {"输出日志", {line}}; }

// Host functions that keep what they are called with.
class RecordingHost {
 public:
  // Also hears each call, on the caller's thread. Change it only while the game is at rest.
  HostFunctions::Listener onCall;

  // The calls since the last time.
  Calls Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(calls_, {});
  }

 private:
  void Record(const HostCall& call) {
    std::unique_lock lock(mutex_);
    calls_.push_back(call);
    lock.unlock();
    if (onCall) onCall(call);
  }

  std::mutex mutex_;
  Calls calls_;
  HostFunctions functions_{[this](const HostCall& call) { Record(call); }};
};

}  // namespace tarnvale
