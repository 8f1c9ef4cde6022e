#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "support/gbk_text.h"

namespace tarnvale {

struct CalendarTime {
  int year, month, day, hour, minute, second;
};

CalendarTime ToCalendar(DateTime time);

// The seconds from 1970-01-01 08:00:00 to a local time: Unix time where the game is at home.
std::int64_t UnixSeconds(DateTime time);

struct TimestampOptions {
  bool secondsOnly = false;  // without the three digits of milliseconds
  bool tenDigits = false;    // the seconds padded with zeros
};

GbkText UnixTimestampText(DateTime time = LocalNow(), TimestampOptions options = {});

inline GbkText UnixSecondsText(DateTime time) {
  return UnixTimestampText(time, {.secondsOnly = true});
}

}  // namespace tarnvale
