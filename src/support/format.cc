/*
 * Turns numbers and flags into GBK text and fills the marks of a pattern.
 */
#include "support/format.h"

#include <array>
#include <charconv>

namespace tarnvale {

GbkText ToText(double number) {
  constexpr int kSignificantDigits = 13;
  // The longest results, such as -1.234567890123e-308, take 20 characters.
  std::array<char, 32> buffer{};
  // Unlike printf, this pays no heed to a locale that the host may have set.
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                     std::chars_format::general, kSignificantDigits);
  return GbkText(std::string_view(buffer.data(), written.ptr));
}

GbkText ToText(bool flag) { return flag ? "真"_gbk : "假"_gbk; }

GbkText FillIn(const GbkText& pattern, std::initializer_list<GbkText> values) {
  constexpr std::string_view kMark = "{}";
  std::string_view rest = pattern.Bytes();
  std::string result;
  for (const GbkText& value : values) {
    // The search moves by whole characters, so a second byte that equals "{" is not taken for a
    // mark.
    const std::size_t mark = gbk::Find(rest, kMark);
    // Surplus values are dropped and surplus marks stay: "{}-{}" with only "a" gives "a-{}".
    if (mark == std::string_view::npos) break;
    result.append(rest.substr(0, mark)).append(value.Bytes());
    rest.remove_prefix(mark + kMark.size());
  }
  return GbkText(result.append(rest));
}

}  // namespace tarnvale
