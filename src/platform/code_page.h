#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnvale {

// Code pages go by their Windows numbers, never by the system's default.
inline constexpr unsigned kGbkCodePage = 936;
inline constexpr unsigned kUtf8CodePage = 65001;

namespace gbk {

// 2 where a whole two-byte character starts, else 1.
inline std::size_t CharacterSize(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x81 || lead == 0xFF || at + 1 == bytes.size()) return 1;
  const auto trail = static_cast<unsigned char>(bytes[at + 1]);
  return trail >= 0x40 && trail != 0x7F && trail != 0xFF ? 2 : 1;
}

}  // namespace gbk

// Neither fails: what cannot be converted becomes a stand-in, "?" for a character that the code
// page lacks. An unknown code page gives the empty text.
std::u16string DecodeText(std::string_view bytes, unsigned codePage);
std::string EncodeText(std::u16string_view text, unsigned codePage);

}  // namespace tarnvale
