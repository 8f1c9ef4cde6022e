#pragma once

#include <concepts>
#include <initializer_list>
#include <string>

#include "support/gbk_text.h"

namespace tarnvale {

// Number to text: integers in plain decimal, doubles with at most 13 significant digits.
template <std::integral Integer>
GbkText ToText(Integer number) {
  return GbkText(std::to_string(number));
}
GbkText ToText(double number);
GbkText ToText(bool flag);  // "真" or "假"
inline GbkText ToText(GbkText text) { return text; }

GbkText FillIn(const GbkText& pattern, std::initializer_list<GbkText> values);

// Puts the values in place of the pattern's "{}" marks, in order. A value is never searched for
// marks, so it may be any player's text.
template <typename... Values>
GbkText Format(const GbkText& pattern, const Values&... values) {
  return FillIn(pattern, {ToText(values)...});
}

}  // namespace tarnvale
