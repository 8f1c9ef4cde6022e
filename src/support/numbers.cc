#include "support/numbers.h"

#include <cmath>
#include <limits>

namespace tarnvale {
namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Takes one character off the front and gives its ASCII form, or NUL when it has none.
char TakeAscii(std::string_view& bytes) {
  if (bytes.empty()) return '\0';
  const std::string_view character = bytes.substr(0, gbk::CharacterSize(bytes, 0));
  bytes.remove_prefix(character.size());
  if (character.size() == 1) return character[0];
  if (character == "\xA1\xA1") return ' ';
  const bool isFullWidth =
      character[0] == '\xA3' && static_cast<unsigned char>(character[1]) > 0xA0;
  return isFullWidth ? static_cast<char>(character[1] & 0x7F) : '\0';
}

struct Reading {
  std::int64_t value = 0;
  bool wrapped = false;
};

Reading ReadNumber(std::string_view bytes) {
  char c = TakeAscii(bytes);
  while (c == ' ' || c == '\t') c = TakeAscii(bytes);
  const int sign = c == '-' ? -1 : 1;
  if (c == '-' || c == '+') c = TakeAscii(bytes);

  Reading reading;
  for (; c >= '0' && c <= '9'; c = TakeAscii(bytes)) {
    reading.wrapped |= __builtin_mul_overflow(reading.value, 10, &reading.value);
    reading.wrapped |= __builtin_add_overflow(reading.value, sign * (c - '0'), &reading.value);
  }
  return reading;
}

}  // namespace

std::int64_t ToInt64(std::string_view gbkBytes) { return ReadNumber(gbkBytes).value; }

std::optional<std::int64_t> ToInt64Checked(const GbkText& text) {
  const Reading reading = ReadNumber(text.Bytes());
  if (reading.wrapped) return std::nullopt;
  return reading.value;
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? kMin : kMax;
}

std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? kMax : kMin;
}

std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) == (b < 0) ? kMax : kMin;
}

std::int64_t SaturatingTruncate(double value) {
  constexpr double kLimit = 0x1p63;
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return kMax;
  if (value <= -kLimit) return kMin;
  return static_cast<std::int64_t>(value);
}

}  // namespace tarnvale
