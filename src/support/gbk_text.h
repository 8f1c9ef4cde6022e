#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/code_page.h"

namespace tarnvale {

// The second byte of a GBK character can be '|', '\', '[', ']' or a letter (億 is 83 7C), so
// whatever looks into GBK bytes steps over whole characters. All of that lives in this file,
// on top of gbk::CharacterSize.
namespace gbk {

// The offset of `wanted` at or after `from`, which must start a character; else npos.
std::size_t Find(std::string_view bytes, std::string_view wanted, std::size_t from = 0);

// Both ignore the case of ASCII letters.
bool EqualIgnoringCase(std::string_view a, std::string_view b);
std::uint32_t HashIgnoringCase(std::string_view bytes);

}  // namespace gbk

// A text in code page 936: what the host, the players and the data files speak. It is a type of
// its own so that it cannot be mixed with the UTF-8 of the sources. Sizes are in bytes.
class GbkText {
 public:
  static constexpr std::size_t kAll = std::string::npos;

  GbkText() = default;
  explicit GbkText(std::string_view bytes) : bytes_(bytes) {}
  static GbkText FromUtf8(std::string_view utf8);
  // A null pointer is the empty text.
  static GbkText FromCString(const char* bytes) { return GbkText(bytes != nullptr ? bytes : ""); }

  const std::string& Bytes() const { return bytes_; }
  std::string ToUtf8() const;
  std::size_t Size() const { return bytes_.size(); }
  bool Empty() const { return bytes_.empty(); }

  // Holds neither a control character nor a broken one.
  bool IsPrintable() const;
  bool StartsWith(const GbkText& start) const { return bytes_.starts_with(start.bytes_); }
  bool Contains(const GbkText& part) const { return gbk::Find(bytes_, part.bytes_) != kAll; }

  // As many whole characters from the start as fit into `maxSize` bytes.
  GbkText Truncated(std::size_t maxSize) const;

  // Replaces the first `count` occurrences, without looking again at what it put in.
  GbkText Replace(const GbkText& from, const GbkText& to, std::size_t count = kAll) const;
  GbkText Without(const GbkText& part) const { return Replace(part, {}); }
  GbkText WithoutFirst(const GbkText& part) const { return Replace(part, {}, 1); }

  // The first `count` pieces between separators. Nothing follows a trailing separator, and the
  // empty text has no pieces.
  std::vector<GbkText> Split(const GbkText& separator, std::size_t count = kAll) const;

  GbkText& operator+=(const GbkText& other) {
    bytes_ += other.bytes_;
    return *this;
  }
  friend GbkText operator+(GbkText left, const GbkText& right) { return std::move(left += right); }
  auto operator<=>(const GbkText&) const = default;  // NOLINT(modernize-use-nullptr)

 private:
  std::string bytes_;
};

std::u16string AnsiToWide(const GbkText& text, unsigned codePage = kGbkCodePage);
GbkText WideToAnsi(std::u16string_view text);

template <std::size_t Size>
struct Utf8Literal {
  constexpr Utf8Literal(const char (&text)[Size]) {  // NOLINT: a literal converts implicitly
    std::copy_n(text, Size, bytes.begin());
  }
  std::array<char, Size> bytes{};
};

// "修炼"_gbk is converted the first time that it is reached.
template <Utf8Literal Literal>
const GbkText& operator""_gbk() {
  static const GbkText text = GbkText::FromUtf8(Literal.bytes.data());
  return text;
}

}  // namespace tarnvale
