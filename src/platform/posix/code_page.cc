#include "platform/code_page.h"

#include <iconv.h>

#include <cstdint>
#include <cstring>

namespace tarnvale {
namespace {

constexpr const char* kUtf16 = "UTF-16LE";

std::string EncodingName(unsigned codePage) {
  return codePage == kUtf8CodePage ? "UTF-8" : "CP" + std::to_string(codePage);
}

// Writes `standIn` for each `unitSize` bytes of the input that cannot be converted.
std::string Convert(std::string input, const std::string& from, const std::string& to,
                    std::size_t unitSize, std::string_view standIn) {
  constexpr std::size_t kMaxGrowth = 4;
  std::string output(input.size() * kMaxGrowth, '\0');
  iconv_t converter = iconv_open(to.c_str(), from.c_str());
  if (reinterpret_cast<std::intptr_t>(converter) == -1) return {};

  char* in = input.data();
  char* out = output.data();
  std::size_t inLeft = input.size();
  std::size_t outLeft = output.size();
  while (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
    in += unitSize;
    inLeft -= unitSize;
    out += standIn.copy(out, standIn.size());
    outLeft -= standIn.size();
  }
  iconv_close(converter);
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

std::u16string DecodeText(std::string_view bytes, unsigned codePage) {
  const std::string units =
      Convert(std::string(bytes), EncodingName(codePage), kUtf16, 1, {"?\0", 2});
  std::u16string text(units.size() / sizeof(char16_t), u'\0');
  std::memcpy(text.data(), units.data(), units.size());
  return text;
}

std::string EncodeText(std::u16string_view text, unsigned codePage) {
  std::string units(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
  return Convert(std::move(units), kUtf16, EncodingName(codePage), sizeof(char16_t), "?");
}

}  // namespace tarnvale
