#pragma once

#include <chrono>
#include <stop_token>

namespace tarnvale {

// A reading of the local wall clock, in whole seconds.
using DateTime = std::chrono::local_seconds;

DateTime LocalNow();

// The passing of time, so that a test can replace it. May be used from any thread.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime Now() { return LocalNow(); }

  // True when the time has passed; false, at once, when a stop is requested.
  virtual bool Wait(std::chrono::milliseconds duration, const std::stop_token& stop);
};

Clock& NativeClock();

}  // namespace tarnvale
