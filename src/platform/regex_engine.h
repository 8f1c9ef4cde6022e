#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale {

struct RegexFlags {
  bool ignoreCase;
  bool multiLine;
  bool global;
};

struct RegexMatch {
  std::size_t position = 0;  // in UTF-16 units
  std::u16string text;
  std::vector<std::u16string> subMatches;
};

// One ECMAScript pattern in the platform's own engine. It belongs to the thread that created it.
// The Linux engine recurses for each character of a match and each group that it passes, and
// nothing guards the stack: `(a|b)*` overflows it at 15,000 characters, a pattern with more groups
// much sooner, and a very deeply nested one as it is compiled.
class RegexEngine {
 public:
  virtual ~RegexEngine() = default;

  // No result when the engine refuses the pattern.
  virtual std::optional<std::vector<RegexMatch>> Execute(std::u16string_view subject) = 0;

  // The empty text when the engine refuses the pattern.
  virtual std::u16string Replace(std::u16string_view subject, std::u16string_view replacement) = 0;
};

std::unique_ptr<RegexEngine> CreateRegexEngine(std::u16string_view pattern, RegexFlags flags);

}  // namespace tarnvale
