#include "support/ini/ini_encoding.h"

#include <algorithm>
#include <bit>

#include "support/ini/ini_line.h"

namespace tarnvale {
namespace {

bool HasByteOrderMark(std::string_view bytes) {
  return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
         bytes.starts_with("\xFE\xFF");
}

// The leading ones of a character's first byte give its size; each further byte has just one.
bool IsUtf8(std::string_view bytes) {
  int toFollow = 0;
  for (const char byte : bytes) {
    const int ones = std::countl_one(static_cast<unsigned char>(byte));
    if ((ones == 1) != (toFollow > 0) || ones > 4) return false;
    toFollow = ones > 1 ? ones - 1 : std::max(toFollow - 1, 0);
  }
  return toFollow == 0;
}

bool IsAscii(std::string_view bytes) {
  return std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; });
}

bool IsAsciiButForComments(std::string_view bytes) {
  for (std::size_t start = 0; start < bytes.size();) {
    const IniLine line = IniLine::Parse(bytes, start);
    if (!IsAscii(line.name) || !IsAscii(line.rawValue)) return false;
    start = line.next;
  }
  return true;
}

}  // namespace

bool IsSavedAsUnicode(std::string_view bytes) {
  return HasByteOrderMark(bytes) || (IsUtf8(bytes) && !IsAsciiButForComments(bytes));
}

}  // namespace tarnvale
