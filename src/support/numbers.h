#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "support/gbk_text.h"

namespace tarnvale {

// Text to number: blanks, an optional sign, then digits up to the first other character, with
// full-width forms counting as their ASCII ones. No digits give 0, and a longer number wraps.
std::int64_t ToInt64(std::string_view gbkBytes);
inline std::int64_t ToInt64(const GbkText& text) { return ToInt64(text.Bytes()); }
inline std::int32_t ToInt32(const GbkText& text) {
  return static_cast<std::int32_t>(ToInt64(text));
}

// The same, but a number beyond 64 bits gives no result.
std::optional<std::int64_t> ToInt64Checked(const GbkText& text);

// Arithmetic that stops at the ends of the 64-bit range.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b);
std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b);
std::int64_t SaturatingTruncate(double value);

}  // namespace tarnvale
