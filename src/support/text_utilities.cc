#include "support/text_utilities.h"

#include <algorithm>
#include <iterator>

namespace tarnvale {
namespace {

// Safe on single bytes: no GBK character has a digit as its second byte.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

GbkText DigitsOnly(const GbkText& text) {
  std::string digits;
  std::ranges::copy_if(text.Bytes(), std::back_inserter(digits), IsDigit);
  return GbkText(digits);
}

bool IsChineseText(const GbkText& text) {
  const auto isChinese = [](char16_t c) { return c >= u'\u4E00' && c <= u'\u9FA5'; };
  return !text.Empty() && text.IsPrintable() && std::ranges::all_of(AnsiToWide(text), isChinese);
}

bool IsAllDigits(const GbkText& text) {
  return !text.Empty() && std::ranges::all_of(text.Bytes(), IsDigit);
}

}  // namespace tarnvale
