/*
 * Turns moments into single numbers and back into elapsed time. The numbers count 30 days to a
 * month, so they can't simply be subtracted: UnitsSince looks for the real date behind a stamp and
 * measures from there. Since two dates can share a stamp, HoursSince also takes a day key that
 * settles which one was meant.
 */
#include "game/core/stamps.h"

#include <optional>
#include <vector>

#include "support/date_time.h"
#include "support/format.h"
#include "support/numbers.h"

namespace tarnvale {
namespace {

constexpr int kDaysPerMonth = 30;

// A stamp counts units: year * daysPerYear + month * 30 + day whole days, then the time of day.
struct StampScale {
  std::chrono::seconds unit;
  std::int64_t daysPerYear;

  std::int64_t UnitsPerDay() const { return std::chrono::days(1) / unit; }

  // On the hour scale 31 January 2024 is day 2024 * 360 + 30 + 31 = 728701, and 1 February, with
  // 60 + 1, is the same. The time of day is cut to whole units, so a start at 10:59 counts from
  // 10:00.
  std::int64_t Stamp(DateTime time) const {
    const CalendarTime date = ToCalendar(time);
    const std::int64_t days =
        date.year * daysPerYear + std::int64_t{date.month} * kDaysPerMonth + date.day;
    return days * UnitsPerDay() + (time - floor<std::chrono::days>(time)) / unit;
  }

  std::int64_t UnitsSince(std::int64_t stamp, DateTime now) const {
    const std::int64_t days = stamp / UnitsPerDay();
    const std::chrono::seconds timeOfDay = stamp % UnitsPerDay() * unit;

    // Latest first. December's days run over into the next year's count, hence the year before.
    for (const std::int64_t year : {days / daysPerYear, days / daysPerYear - 1}) {
      // Also keeps the year small enough for the casts below, however large the stamp is.
      if (year < 1 || year > ToCalendar(now).year) continue;
      for (int month = 12; month >= 1; --month) {
        // With 61 days left over, month 2 gives day 1 and month 1 gives day 31. December 15 on the
        // hour scale leaves 15 in the following year, where no month fits, and is found a year
        // back as 375 - 360.
        const auto day = static_cast<int>(days - year * daysPerYear) - month * kDaysPerMonth;
        if (day < 1 || day > 31) continue;
        const auto date = std::chrono::year(static_cast<int>(year)) / month / day;
        if (!date.ok()) continue;
        const DateTime moment = std::chrono::local_days(date) + timeOfDay;
        // A date still to come can't be the one stamped: on 31 January this passes over 1 February
        // and goes on to the 31st.
        if (moment <= now) return (now - moment) / unit;
      }
    }
    // No date fits, as with a stamp of 0 or one from the future, so the plain difference has to
    // do; for the future it is negative.
    return SaturatingSubtract(Stamp(now), stamp);
  }
};

constexpr StampScale kSecondsScale = {.unit = std::chrono::seconds(1), .daysPerYear = 365};
constexpr StampScale kHourScale = {.unit = std::chrono::hours(1), .daysPerYear = 360};

std::optional<DateTime> StartOfDay(const GbkText& dayKey) {
  const std::vector<GbkText> fields = dayKey.Split("-"_gbk);
  if (fields.size() != 3) return std::nullopt;
  const auto date = std::chrono::year(ToInt32(fields[0])) / ToInt32(fields[1]) / ToInt32(fields[2]);
  if (!date.ok()) return std::nullopt;
  return std::chrono::local_days(date);
}

}  // namespace

std::int64_t SecondsStamp(DateTime time) { return kSecondsScale.Stamp(time); }
std::int64_t HourStamp(DateTime time) { return kHourScale.Stamp(time); }

GbkText DayKey(DateTime time) {
  const CalendarTime date = ToCalendar(time);
  return Format("{}-{}-{}"_gbk, date.year, date.month, date.day);
}

std::int64_t SecondsSince(std::int64_t secondsStamp, DateTime now) {
  return kSecondsScale.UnitsSince(secondsStamp, now);
}

std::int64_t HoursSince(std::int64_t hourStamp, DateTime now) {
  return kHourScale.UnitsSince(hourStamp, now);
}

std::int64_t HoursSince(std::int64_t hourStamp, const GbkText& dayKey, DateTime now) {
  if (const std::optional<DateTime> midnight = StartOfDay(dayKey)) {
    const DateTime moment = *midnight + std::chrono::hours(hourStamp % kHourScale.UnitsPerDay());
    // The key counts only if it leads back to the same stamp; a stale one is ignored. For a start
    // on 31 January at 10:00, read on 2 February at 10:00, it gives 48 hours where the search
    // alone would settle on 1 February and give 24.
    if (HourStamp(moment) == hourStamp) return (now - moment) / kHourScale.unit;
  }
  return HoursSince(hourStamp, now);
}

}  // namespace tarnvale
