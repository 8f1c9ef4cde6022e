/*
 * Reads the Windows local time and turns it into a chrono local time of whole seconds.
 */
#include "platform/clock.h"

#include <windows.h>

namespace tarnvale {

DateTime LocalNow() {
  using namespace std::chrono;
  SYSTEMTIME now;
  GetLocalTime(&now);
  return local_days(year(now.wYear) / now.wMonth / now.wDay) + hours(now.wHour) +
         minutes(now.wMinute) + seconds(now.wSecond);
}

}  // namespace tarnvale
