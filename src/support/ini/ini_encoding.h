#pragma once

#include <string_view>

namespace tarnvale {

// Whether an editor has saved this INI file as Unicode: it has a byte-order mark, or it is UTF-8
// throughout and more than its comments would read differently as GBK.
//
// The game's own files never are, whatever players type. Each is ASCII, or has a fixed name or
// word whose GBK bytes are not UTF-8.
bool IsSavedAsUnicode(std::string_view bytes);

}  // namespace tarnvale
