#include "support/json/json_scalars.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "support/numbers.h"

namespace tarnvale {
namespace {

constexpr auto kNone = std::u16string_view::npos;

// A character of the first text is written as a backslash and its partner in the second.
constexpr std::u16string_view kEscaped = u"\"\\/\b\t\n\r\f";
constexpr std::u16string_view kEscapeLetters = u"\"\\/btnrf";
constexpr std::u16string_view kHexDigits = u"0123456789abcdef";

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsSign(char16_t c) { return c == u'+' || c == u'-'; }
bool IsExponent(char16_t c) { return c == u'e' || c == u'E'; }

// Reads the pieces of a number from the left.
class NumberReader {
 public:
  explicit NumberReader(std::u16string_view text) : rest_(text) {
    while (!rest_.empty() && rest_.front() <= u' ') rest_.remove_prefix(1);
  }

  bool Take(char16_t wanted) {
    if (!rest_.starts_with(wanted)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  int TakeSign() {
    if (Take(u'-')) return -1;
    Take(u'+');
    return 1;
  }

  std::u16string_view TakeDigits() {
    const std::u16string_view digits = rest_.substr(0, rest_.find_first_not_of(u"0123456789"));
    rest_.remove_prefix(digits.size());
    return digits;
  }

 private:
  std::u16string_view rest_;
};

double AppendDigits(double value, std::u16string_view digits) {
  for (const char16_t digit : digits) value = value * 10 + (digit - u'0');
  return value;
}

std::optional<char16_t> ReadFourHexDigits(std::u16string_view text) {
  if (text.size() < 4) return std::nullopt;
  std::size_t unit = 0;
  for (const char16_t c : text.substr(0, 4)) {
    const std::size_t digit = kHexDigits.find(c >= u'A' && c <= u'F' ? c - u'A' + u'a' : c);
    if (digit == kNone) return std::nullopt;
    unit = unit * 16 + digit;
  }
  return static_cast<char16_t>(unit);
}

}  // namespace

JsonNodePtr ClassifyLiteral(std::u16string_view text) {
  if (text == u"null") return CreateNullNode();
  if (text == u"true" || text == u"false") return CreateBoolNode(text == u"true");
  JsonNodePtr node = CreateRawNode(text);
  if (!CheckNumberText(text)) return node;

  if (text.find_first_of(u".eE") != kNone || text.find_first_of(u"+-", 1) != kNone) {
    node->value = ParseDoubleText(text);
  } else {
    node->value = ParseInt64Text(text);
  }
  return node;
}

bool CheckNumberText(std::u16string_view text) {
  const auto mayFollow = [](char16_t c) {
    return c <= u' ' || IsDigit(c) || IsSign(c) || IsExponent(c) || c == u'.';
  };
  return !text.empty() && !IsExponent(text.front()) && std::ranges::all_of(text, mayFollow) &&
         std::ranges::count(text, u'.') <= 1 && std::ranges::count_if(text, IsExponent) <= 1 &&
         std::ranges::count_if(text.substr(1), IsSign) <= 1;
}

std::int64_t ParseInt64Text(std::u16string_view text) {
  NumberReader reader(text);
  const std::int64_t sign = reader.TakeSign();
  std::int64_t value = 0;
  for (const char16_t digit : reader.TakeDigits()) {
    value = SaturatingAdd(SaturatingMultiply(value, 10), sign * (digit - u'0'));
  }
  return value;
}

double ParseDoubleText(std::u16string_view text) {
  NumberReader reader(text);
  const int sign = reader.TakeSign();
  double value = AppendDigits(0, reader.TakeDigits());
  if (reader.Take(u'.')) {
    const std::u16string_view fraction = reader.TakeDigits();
    value = AppendDigits(value, fraction) / std::pow(10.0, static_cast<double>(fraction.size()));
  }
  if (value != 0 && (reader.Take(u'e') || reader.Take(u'E'))) {
    const int exponentSign = reader.TakeSign();
    value *= std::pow(10.0, exponentSign * AppendDigits(0, reader.TakeDigits()));
  }
  return sign * value;
}

std::u16string UnescapeJsonString(std::u16string_view text, bool decodeUnicode) {
  std::u16string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    char16_t c = text[at];
    if (c == u'\\' && at + 1 < text.size()) {
      if (const std::size_t letter = kEscapeLetters.find(text[at + 1]); letter != kNone) {
        c = kEscaped[letter];
        at += 1;
      } else if (const auto unit = ReadFourHexDigits(text.substr(at + 2));
                 unit && decodeUnicode && text[at + 1] == u'u') {
        c = *unit;
        at += 5;
      }
    }
    result += c;
  }
  return result;
}

std::u16string EscapeJsonString(std::u16string_view text, JsonEscaping escaping) {
  if (escaping == JsonEscaping::kNone) return std::u16string(text);
  const bool requiredOnly = escaping == JsonEscaping::kRequired;
  std::u16string result;
  for (const char16_t c : text) {
    const std::size_t letter = kEscaped.find(c);
    if (letter != kNone && !(requiredOnly && c == u'/')) {
      result += {u'\\', kEscapeLetters[letter]};
    } else if (requiredOnly && c < u' ') {
      result += {u'\\', u'u', u'0', u'0', kHexDigits[c / 16], kHexDigits[c % 16]};
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace tarnvale
