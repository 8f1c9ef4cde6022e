/*
 * Checks matching, replacing and sub-matches on small subjects. Matches and groups are numbered
 * from 1, and offsets count GBK bytes, not characters. Empty options mean a global, multi-line
 * search that ignores case, as the first rows of the table show.
 */
#include "support/regex_matcher.h"

#include <gtest/gtest.h>

#include "harness/data_files.h"

namespace tarnvale {
namespace {

TEST(RegexMatcher, MatchesAlikeOnBothEngines) {
  const struct {
    const char* pattern;
    const char* subject;
    RegexOptions options;
    const char* matches;  // text@byte offset
    const char* replaced;
  } cases[] = {
      {"[0-9]", "a1b22", {}, "1@1 2@3 2@4 ", "a_b__"},
      {"[0-9]", "a1b22", {.global = false}, "1@1 ", "a_b22"},
      {"ABC", "xabcx", {}, "abc@1 ", "x_x"},
      {"ABC", "xabcx", {.caseSensitive = true}, "", "xabcx"},
      {"^b$", "a\nb", {}, "b@2 ", "a\n_"},
      {"^b$", "a\nb", {.multiLine = false}, "", "a\nb"},
      {"#引号[^#引号]*#引号", "说\"好\"", {.quoteWord = true}, "\"好\"@2 ", "说_"},
      {"#引号", "\"#引号", {}, "#引号@1 ", "\"_"},
      {"[\\u4e00-\\u9fa5]+", "a修仙。億", {}, "修仙@1 億@7 ", "a_。_"},
  };
  for (const auto& [pattern, subject, options, matches, replaced] : cases) {
    SCOPED_TRACE(pattern);
    RegexMatcher matcher;
    ASSERT_TRUE(matcher.Execute(GbkText::FromUtf8(pattern), GbkText::FromUtf8(subject), options));
    std::string found;
    for (std::size_t number = 1, offset = 0; number <= matcher.MatchCount(); ++number) {
      found += matcher.MatchText(number, &offset).ToUtf8();
      found += "@" + std::to_string(offset) + " ";
    }
    EXPECT_EQ(found, matches);
    EXPECT_EQ(matcher.Replace("_"_gbk).ToUtf8(), replaced);
  }
}

TEST(RegexMatcher, GivesSubMatchesAndNothingAfterARefusedPattern) {
  RegexMatcher matcher;
  EXPECT_EQ(matcher.GetPattern() + matcher.Replace("x"_gbk) + matcher.MatchText(1), GbkText());

  ASSERT_TRUE(matcher.Execute("(.)=([0-9])"_gbk, "甲=1 乙=1"_gbk));
  // The copy keeps its results when the matcher it came from is given a pattern that is refused
  // and loses its own.
  const RegexMatcher copy = matcher;
  EXPECT_FALSE(matcher.Execute("("_gbk, "("_gbk));
  EXPECT_EQ(matcher.MatchCount() + matcher.SubMatchCount(), 0);

  std::size_t offset = 0;
  EXPECT_EQ(copy.SubMatchCount(), 2);
  EXPECT_EQ(copy.SubMatchText(2, 2, &offset), "1"_gbk);
  // 甲=1 and the space take bytes 0 to 4, 乙 takes 5 and 6, the equals sign 7, so the second digit
  // is at 8.
  EXPECT_EQ(offset, 8);
  EXPECT_EQ(copy.SubMatchText(2, 3), GbkText());
  EXPECT_EQ(copy.Replace("$2$1"_gbk), "1甲 1乙"_gbk);
}

}  // namespace
}  // namespace tarnvale
