#include "platform/clock.h"

#include <ctime>

namespace tarnvale {

DateTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateTime(std::chrono::seconds(now + local.tm_gmtoff));
}

}  // namespace tarnvale
