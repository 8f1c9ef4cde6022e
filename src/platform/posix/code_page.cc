#include "platform/code_page.h"

#include <iconv.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace tarnvale {
namespace {

constexpr const char* kUtf16 = "UTF-16LE";

// Code page 936, for example, becomes "CP936".
std::string EncodingName(unsigned codePage) {
  return codePage == kUtf8CodePage ? "UTF-8" : "CP" + std::to_string(codePage);
}

// Opening a converter may load a library, so each is opened once and kept. Null for an encoding
// that the system does not know.
iconv_t Converter(const std::string& from, const std::string& to) {
  static std::map<std::pair<std::string, std::string>, std::shared_ptr<void>> converters;
  // A failed opening leaves its null entry behind, so an unknown encoding is tried only once.
  const auto [entry, isNew] = converters.try_emplace({from, to});
  if (isNew) {
    iconv_t opened = iconv_open(to.c_str(), from.c_str());
    // iconv_open reports failure as -1, which becomes null here.
    if (reinterpret_cast<std::intptr_t>(opened) != -1) entry->second.reset(opened, iconv_close);
  }
  return entry->second.get();
}

// The size of the piece with which `rest` begins.
std::size_t PieceSize(std::string_view rest, const std::string& encoding) {
  // Skipping a whole unit keeps the units after it aligned.
  if (encoding == kUtf16) return sizeof(char16_t);
  return encoding == EncodingName(kGbkCodePage) ? gbk::CharacterSize(rest, 0) : 1;
}

// Writes `standIn` for each piece of the input that cannot be converted.
std::string Convert(std::string input, const std::string& from, const std::string& to,
                    std::string_view standIn) {
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  iconv_t converter = Converter(from, to);
  if (converter == nullptr) return {};

  constexpr std::size_t kMaxGrowth = 4;
  // "ab" gets 8 bytes of room and needs 4 as UTF-16.
  std::string output(input.size() * kMaxGrowth, '\0');
  char* in = input.data();
  char* out = output.data();
  std::size_t inLeft = input.size();
  std::size_t outLeft = output.size();
  // iconv moves both pointers and lowers both counts itself, so after an error `in` stands at the
  // piece it refused.
  while (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
    if (inLeft == 0 || outLeft < standIn.size()) break;
    const std::size_t size = PieceSize({in, inLeft}, from);
    in += size;
    inLeft -= size;
    out += standIn.copy(out, standIn.size());
    outLeft -= standIn.size();
  }
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

std::u16string DecodeText(std::string_view bytes, unsigned codePage) {
  const std::string units = Convert(std::string(bytes), EncodingName(codePage), kUtf16, {"?\0", 2});
  std::u16string text(units.size() / sizeof(char16_t), u'\0');
  std::memcpy(text.data(), units.data(), units.size());
  return text;
}

std::string EncodeText(std::u16string_view text, unsigned codePage) {
  std::string units(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
  return Convert(std::move(units), kUtf16, EncodingName(codePage), "?");
}

}  // namespace tarnvale
