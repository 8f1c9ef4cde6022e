/*
 * Searches, compares, hashes, cuts and converts GBK text, in which a character takes one or two
 * bytes. A second byte can equal an ASCII letter or sign, so scans step by gbk::CharacterSize, and
 * only the hash goes byte by byte. Replace and Split rest on gbk::Find, and conversions to and
 * from UTF-8 pass through UTF-16.
 */
#include "support/gbk_text.h"

namespace tarnvale {
namespace gbk {
namespace {

// Folds ASCII letters only, whatever the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::size_t Find(std::string_view bytes, std::string_view wanted, std::size_t from) {
  // Finding nothing keeps Replace and Split from standing still on an empty search text.
  if (wanted.empty()) return std::string_view::npos;
  for (std::size_t at = from; at < bytes.size(); at += CharacterSize(bytes, at)) {
    if (bytes[at] == wanted.front() && bytes.substr(at).starts_with(wanted)) return at;
  }
  return std::string_view::npos;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t at = 0; at < a.size(); ++at) {
    if (Lower(a[at]) != Lower(b[at])) return false;
    if (CharacterSize(a, at) == 2) {
      ++at;
      // Second bytes must match exactly, because 0x41 and 0x61 there belong to different
      // characters.
      if (a[at] != b[at]) return false;
    }
  }
  return true;
}

std::uint32_t HashIgnoringCase(std::string_view bytes) {
  // FNV-1a. Folding second bytes too does no harm: equal texts still hash alike.
  std::uint32_t hash = 2166136261U;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(Lower(c))) * 16777619U;
  // Mixes the high bits into the low ones.
  return hash ^ (hash >> 16);
}

}  // namespace gbk

GbkText GbkText::FromUtf8(std::string_view utf8) {
  return WideToAnsi(DecodeText(utf8, kUtf8CodePage));
}

std::string GbkText::ToUtf8() const { return EncodeText(AnsiToWide(*this), kUtf8CodePage); }

bool GbkText::IsPrintable() const {
  constexpr unsigned char kDelete = 0x7F;
  constexpr unsigned char kEuroSign = 0x80;  // the one single byte beyond ASCII
  for (std::size_t at = 0; at < Size();) {
    const std::size_t size = gbk::CharacterSize(bytes_, at);
    const auto byte = static_cast<unsigned char>(bytes_[at]);
    // Second bytes are not tested, since they may have any of these values legitimately.
    if (size == 1 && (byte < ' ' || byte == kDelete || byte > kEuroSign)) return false;
    at += size;
  }
  return true;
}

GbkText GbkText::Truncated(std::size_t maxSize) const {
  if (Size() <= maxSize) return *this;
  // The text is longer than maxSize, so `end` stays inside it. Two two-byte characters cut to 3
  // bytes leave 2.
  std::size_t end = 0;
  while (end + gbk::CharacterSize(bytes_, end) <= maxSize) end += gbk::CharacterSize(bytes_, end);
  return GbkText(std::string_view(bytes_).substr(0, end));
}

GbkText GbkText::Replace(const GbkText& from, const GbkText& to, std::size_t count) const {
  GbkText result;
  std::size_t done = 0;
  for (; count > 0; --count) {
    const std::size_t found = gbk::Find(bytes_, from.bytes_, done);
    if (found == std::string::npos) break;
    result.bytes_.append(bytes_, done, found - done).append(to.bytes_);
    // The search goes on behind the match in the source, so inserted text is not searched again.
    done = found + from.Size();
  }
  result.bytes_.append(bytes_, done);
  return result;
}

std::vector<GbkText> GbkText::Split(const GbkText& separator, std::size_t count) const {
  std::vector<GbkText> pieces;
  for (std::size_t start = 0; start < Size() && pieces.size() < count;) {
    // Without a further separator the last piece runs to the end. "a,,b," gives "a", "" and "b",
    // with no empty piece after the last comma. Once `count` pieces exist, the rest is left out.
    const std::size_t end = std::min(gbk::Find(bytes_, separator.bytes_, start), Size());
    pieces.emplace_back(std::string_view(bytes_).substr(start, end - start));
    start = end + separator.Size();
  }
  return pieces;
}

std::u16string AnsiToWide(const GbkText& text, unsigned codePage) {
  return DecodeText(text.Bytes(), codePage);
}

GbkText WideToAnsi(std::u16string_view text) { return GbkText(EncodeText(text, kGbkCodePage)); }

}  // namespace tarnvale
