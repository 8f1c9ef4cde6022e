#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/regex_engine.h"
#include "support/gbk_text.h"

namespace tarnvale {

struct RegexOptions {
  bool caseSensitive = false;
  bool multiLine = true;
  bool global = true;
  bool quoteWord = false;  // "#引号" in the pattern stands for a double quote
};

// Runs one ECMAScript pattern over one subject. Matches and sub-matches are numbered from 1, and
// any other number gives the empty text. A matcher and its copies belong to one thread.
class RegexMatcher {
 public:
  // True when the pattern was accepted, also when nothing matched.
  bool Execute(const GbkText& pattern, const GbkText& subject, RegexOptions options = {});

  void Noop() const {}

  const GbkText& GetPattern() const { return pattern_; }

  // The last subject with its matches replaced; "$1" stands for a sub-match.
  GbkText Replace(const GbkText& replacement) const;

  std::size_t MatchCount() const { return matches_.size(); }
  // Of the first match.
  std::size_t SubMatchCount() const;

  // `offset` receives where the text stands in the subject, in bytes from 0.
  GbkText MatchText(std::size_t match, std::size_t* offset = nullptr) const;
  GbkText SubMatchText(std::size_t match, std::size_t subMatch,
                       std::size_t* offset = nullptr) const;

 private:
  const RegexMatch* Match(std::size_t number) const;
  GbkText Locate(const RegexMatch& match, const std::u16string& text, std::size_t* offset) const;

  std::shared_ptr<RegexEngine> regExp_;
  GbkText pattern_;
  std::u16string subject_;
  std::vector<RegexMatch> matches_;
};

}  // namespace tarnvale
