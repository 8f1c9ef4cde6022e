#pragma once

#include <string>
#include <string_view>

namespace tarnvale {

// Code pages go by their Windows numbers, never by the system's default.
inline constexpr unsigned kGbkCodePage = 936;
inline constexpr unsigned kUtf8CodePage = 65001;

// Neither fails: what cannot be converted becomes a stand-in, "?" for a character that the code
// page lacks. An unknown code page gives the empty text.
std::u16string DecodeText(std::string_view bytes, unsigned codePage);
std::string EncodeText(std::u16string_view text, unsigned codePage);

}  // namespace tarnvale
