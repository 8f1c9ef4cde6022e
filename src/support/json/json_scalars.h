#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/json/json_node.h"

// The texts of JSON's scalars: telling them apart, reading numbers, and escape sequences.

namespace tarnvale {

// The node for a trimmed, unquoted value, with that text as its literal.
JsonNodePtr ClassifyLiteral(std::u16string_view text);

// Lenient: "+5", ".5" and "5-3" pass; "1.2.3" and "0x10" do not.
bool CheckNumberText(std::u16string_view text);

// Both read as far as the text makes sense. The integer stops at the ends of its range.
std::int64_t ParseInt64Text(std::u16string_view text);
double ParseDoubleText(std::u16string_view text);

// An unknown sequence stays as it is, and so does \uXXXX unless `decodeUnicode` is set.
std::u16string UnescapeJsonString(std::u16string_view text, bool decodeUnicode);

enum class JsonEscaping {
  kNone,
  kUsual,     // quote, backslash, slash and the five control characters that have letters
  kRequired,  // what JSON requires and no more: quote, backslash and every control character
};

std::u16string EscapeJsonString(std::u16string_view text,
                                JsonEscaping escaping = JsonEscaping::kUsual);

}  // namespace tarnvale
