#include "support/ini/ini_line.h"

#include <algorithm>

namespace tarnvale {
namespace {

// Of the bytes that matter here only the brackets can be half of a character.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsQuoted(std::string_view text) {
  return text.size() >= 2 && text.front() == text.back() &&
         (text.front() == '"' || text.front() == '\'');
}

bool IsPlainName(const GbkText& name) {
  return !name.Empty() && name.IsPrintable() && Trim(name.Bytes()).size() == name.Size();
}

}  // namespace

IniLine IniLine::Parse(std::string_view text, std::size_t start) {
  std::size_t end = start;
  while (end < text.size() && !IsLineBreak(text[end])) ++end;

  IniLine line;
  line.next = std::min(end + (text.substr(end).starts_with("\r\n") ? 2 : 1), text.size());
  const std::string_view content = Trim(text.substr(start, end - start));
  if (content.empty() || content.front() == ';') return line;

  if (content.front() == '[') {
    line.kind = Kind::kSection;
    line.name = Trim(content.substr(0, gbk::Find(content, "]")).substr(1));
  } else if (const std::size_t equals = content.find('='); equals != std::string_view::npos) {
    line.kind = Kind::kItem;
    line.name = Trim(content.substr(0, equals));
    line.rawValue = Trim(content.substr(equals + 1));
  } else {
    line.kind = Kind::kLooseText;
    line.rawValue = content;
  }
  return line;
}

std::string_view IniLine::Value() const {
  return IsQuoted(rawValue) ? rawValue.substr(1, rawValue.size() - 2) : rawValue;
}

bool CanHoldSectionName(const GbkText& name) {
  return IsPlainName(name) && !name.Contains("]"_gbk);
}

bool CanHoldKey(const GbkText& key) {
  return IsPlainName(key) && !key.Contains("="_gbk) && !key.StartsWith("["_gbk) &&
         !key.StartsWith(";"_gbk);
}

bool CanHoldValue(const GbkText& value) { return std::ranges::none_of(value.Bytes(), IsLineBreak); }

std::string ToRawValue(const GbkText& value) {
  const std::string& bytes = value.Bytes();
  return IsQuoted(bytes) || Trim(bytes).size() != bytes.size() ? '"' + bytes + '"' : bytes;
}

}  // namespace tarnvale
