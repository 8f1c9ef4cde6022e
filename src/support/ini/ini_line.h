#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "support/gbk_text.h"

namespace tarnvale {

// One line of an INI file, as the Windows profile functions take it apart.
struct IniLine {
  enum class Kind {
    kIgnored,  // blank, or a comment
    kSection,
    kItem,
    kLooseText,  // no "=" in it
  };

  // The line that starts at `start`. Its views point into `text`.
  static IniLine Parse(std::string_view text, std::size_t start);

  // The value as a reader gets it: without one pair of quotes around it.
  std::string_view Value() const;

  Kind kind = Kind::kIgnored;
  std::string_view name;
  std::string_view rawValue;
  std::size_t next = 0;  // where the following line starts
};

// Whether a file can hold the text as it is, so that it parses back to just that.
bool CanHoldSectionName(const GbkText& name);
bool CanHoldKey(const GbkText& key);
bool CanHoldValue(const GbkText& value);

// What to put after the "=": the value, in quotes where a reader would strip its ends otherwise.
std::string ToRawValue(const GbkText& value);

}  // namespace tarnvale
