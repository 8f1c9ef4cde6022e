#include "support/regex_matcher.h"

#include <utility>

namespace tarnvale {

bool RegexMatcher::Execute(const GbkText& pattern, const GbkText& subject, RegexOptions options) {
  pattern_ = options.quoteWord ? pattern.Replace("#引号"_gbk, "\""_gbk) : pattern;
  subject_ = AnsiToWide(subject);
  regExp_ = CreateRegexEngine(AnsiToWide(pattern_), {.ignoreCase = !options.caseSensitive,
                                                     .multiLine = options.multiLine,
                                                     .global = options.global});
  auto matches = regExp_->Execute(subject_);
  const bool accepted = matches.has_value();
  matches_ = std::move(matches).value_or(std::vector<RegexMatch>());
  return accepted;
}

GbkText RegexMatcher::Replace(const GbkText& replacement) const {
  return regExp_ ? WideToAnsi(regExp_->Replace(subject_, AnsiToWide(replacement))) : GbkText();
}

std::size_t RegexMatcher::SubMatchCount() const {
  return matches_.empty() ? 0 : matches_.front().subMatches.size();
}

GbkText RegexMatcher::MatchText(std::size_t match, std::size_t* offset) const {
  const RegexMatch* found = Match(match);
  return found != nullptr ? Locate(*found, found->text, offset) : GbkText();
}

GbkText RegexMatcher::SubMatchText(std::size_t match, std::size_t subMatch,
                                   std::size_t* offset) const {
  const RegexMatch* found = Match(match);
  if (found == nullptr || subMatch < 1 || subMatch > found->subMatches.size()) return {};
  return Locate(*found, found->subMatches[subMatch - 1], offset);
}

const RegexMatch* RegexMatcher::Match(std::size_t number) const {
  return number >= 1 && number <= matches_.size() ? &matches_[number - 1] : nullptr;
}

// The engines do not tell where a sub-match stands, so it is searched from its match's start.
GbkText RegexMatcher::Locate(const RegexMatch& match, const std::u16string& text,
                             std::size_t* offset) const {
  if (offset != nullptr) {
    *offset = WideToAnsi(subject_.substr(0, subject_.find(text, match.position))).Size();
  }
  return WideToAnsi(text);
}

}  // namespace tarnvale
