#pragma once

#include "support/gbk_text.h"

namespace tarnvale {

// The ASCII digits of a text, in their order.
GbkText DigitsOnly(const GbkText& text);

// One or more characters from U+4E00 to U+9FA5, and nothing else.
bool IsChineseText(const GbkText& text);

// One or more ASCII digits, and nothing else.
bool IsAllDigits(const GbkText& text);

}  // namespace tarnvale
