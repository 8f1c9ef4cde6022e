#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "support/gbk_text.h"

namespace tarnvale {

// The forms in which the files hold times. Both stamps give every month 30 days, so they repeat
// after a 31st and jump after February: never subtract two of them.
std::int64_t SecondsStamp(DateTime time);
std::int64_t HourStamp(DateTime time);
GbkText DayKey(DateTime time);  // 2024-5-7

// The time since the latest real moment, not after now, that has this stamp. Where there is none,
// as for 0 or a stamp ahead of the clock, it is the plain difference, which may be negative.
std::int64_t SecondsSince(std::int64_t secondsStamp, DateTime now);
std::int64_t HoursSince(std::int64_t hourStamp, DateTime now);

// For a stamp that was stored with its day: it counts from that day, provided that it lies on it.
std::int64_t HoursSince(std::int64_t hourStamp, const GbkText& dayKey, DateTime now);

}  // namespace tarnvale
