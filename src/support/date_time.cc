/*
 * Splits local times into calendar fields and writes them as timestamp text.
 */
#include "support/date_time.h"

#include <string>

namespace tarnvale {

CalendarTime ToCalendar(DateTime time) {
  // floor rounds towards the past, so the time of day is never negative: one second before 1970 is
  // 23:59:59 on 31 December.
  const auto midnight = floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(midnight);
  const std::chrono::hh_mm_ss clock(time - midnight);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(clock.hours().count()),
          .minute = static_cast<int>(clock.minutes().count()),
          .second = static_cast<int>(clock.seconds().count())};
}

std::int64_t UnixSeconds(DateTime time) {
  // 09:00:00 on 1970-01-01 thus gives 3600.
  constexpr DateTime kEpoch(std::chrono::hours(8));
  return (time - kEpoch).count();
}

GbkText UnixTimestampText(DateTime time, TimestampOptions options) {
  constexpr std::size_t kDigits = 10;
  std::string text = std::to_string(UnixSeconds(time));
  // 12345 becomes "0000012345".
  if (options.tenDigits && text.size() < kDigits) text.insert(0, kDigits - text.size(), '0');
  // The milliseconds are always zero, since the time has only whole seconds.
  return GbkText(options.secondsOnly ? text.substr(0, kDigits) : text + "000");
}

}  // namespace tarnvale
