/*
 * Matches and replaces with std::wregex on text widened to wchar_t, and narrows the results again.
 * The constructor compiles the pattern once. If that fails, regex_ stays empty, and Execute and
 * Replace test it before anything else.
 */
#include "platform/regex_engine.h"

#include <regex>

namespace tarnvale {
namespace {

// One wchar_t per UTF-16 unit, so that positions count as they do on Windows.
std::wstring Widen(std::u16string_view text) { return {text.begin(), text.end()}; }
// Loses nothing, since the wide text was itself made from UTF-16 units.
std::u16string Narrow(const std::wstring& text) { return {text.begin(), text.end()}; }

class StandardRegex final : public RegexEngine {
 public:
  StandardRegex(std::u16string_view pattern, RegexFlags flags) : global_(flags.global) {
    auto syntax = std::regex::ECMAScript;
    if (flags.ignoreCase) syntax |= std::regex::icase;
    if (flags.multiLine) syntax |= std::regex::multiline;
    try {
      regex_.emplace(Widen(pattern), syntax);
    } catch (const std::regex_error&) {
      regex_.reset();
    }
  }

  std::optional<std::vector<RegexMatch>> Execute(std::u16string_view subject) override {
    if (!regex_) return std::nullopt;
    // The iterator points into this string, so it must live as long as the loop.
    const std::wstring text = Widen(subject);
    std::vector<RegexMatch> matches;
    for (std::wsregex_iterator it(text.begin(), text.end(), *regex_), end; it != end; ++it) {
      RegexMatch& match = matches.emplace_back();
      match.position = static_cast<std::size_t>(it->position());
      match.text = Narrow(it->str());
      // Index 0 is the whole match. A group that took no part gives empty text: `(a)|(b)` on "b"
      // yields "" and "b".
      for (std::size_t i = 1; i < it->size(); ++i) match.subMatches.push_back(Narrow(it->str(i)));
      if (!global_) break;
    }
    return matches;
  }

  std::u16string Replace(std::u16string_view subject, std::u16string_view replacement) override {
    if (!regex_) return {};
    // The default already replaces every match, so only the single replacement needs a flag.
    const auto scope =
        global_ ? std::regex_constants::format_default : std::regex_constants::format_first_only;
    return Narrow(std::regex_replace(Widen(subject), *regex_, Widen(replacement), scope));
  }

 private:
  std::optional<std::wregex> regex_;
  bool global_;
};

}  // namespace

std::unique_ptr<RegexEngine> CreateRegexEngine(std::u16string_view pattern, RegexFlags flags) {
  return std::make_unique<StandardRegex>(pattern, flags);
}

}  // namespace tarnvale
