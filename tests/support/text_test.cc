/*
 * Checks the text and number helpers where GBK and fixed-width integers are easy to get wrong. In
 * GBK the second byte of a character can equal an ASCII sign or letter, so searching, cutting and
 * formatting must step by character. The other tests pin down number parsing, the draws of the
 * random generator, timestamps and character classes.
 */
#include <gmock/gmock.h>

#include "harness/data_files.h"
#include "harness/test_clock.h"
#include "support/date_time.h"
#include "support/format.h"
#include "support/numbers.h"
#include "support/random.h"
#include "support/text_utilities.h"

namespace tarnvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(GbkText, ConvertsAndMarksWhatGbkLacks) {
  // The literal is split because a hex escape takes every hex digit that follows, and the a would
  // be one.
  EXPECT_EQ("修a億"_gbk.Bytes(),
            "\xD0\xDE"
            "a\x83\x7C");
  EXPECT_EQ(GbkText("\xD0\xDE").ToUtf8(), "修");
  EXPECT_EQ(WideToAnsi(u"a한ñ"), "a??"_gbk);
  EXPECT_EQ(AnsiToWide(GbkText("\xE9"), 1252), u"é");
  for (const char* unmapped : {"\xAA\xA1", "\xA1\x5C"}) {  // the stand-in is the platform's own
    // An unmapped pair must become exactly one character, or the text behind it would shift.
    EXPECT_EQ(AnsiToWide(GbkText(unmapped) + "修仙"_gbk).substr(1), u"修仙");
  }
}

TEST(GbkText, NeverLooksIntoACharacter) {
  // The second byte of 億 is 7C, the same as the separator; a search by bytes would cut the
  // character in two.
  EXPECT_THAT("億||a億|"_gbk.Split("|"_gbk), ElementsAre("億"_gbk, GbkText(), "a億"_gbk));
  EXPECT_THAT("1:2:3"_gbk.Split(":"_gbk, 2), ElementsAre("1"_gbk, "2"_gbk));
  EXPECT_THAT(GbkText().Split(":"_gbk), IsEmpty());
  // The scan goes on behind what it replaced: the first |5| becomes |, the 5 is kept, and the
  // second |5| becomes |.
  EXPECT_EQ("|5|5|5|"_gbk.Replace("|5|"_gbk, "|"_gbk), "|5|"_gbk);
  EXPECT_EQ("啊、"_gbk.Without("　"_gbk), "啊、"_gbk);  // B0 A1 A1 A2 holds A1 A1
  EXPECT_EQ("a修炼"_gbk.Truncated(4), "a修"_gbk);
  EXPECT_FALSE(
      gbk::EqualIgnoringCase("\x81"
                             "A",
                             "\x81"
                             "a"));
  // The byte 81 and the brace behind it are one character, so the first pair of braces is no
  // placeholder. The inserted {} is not filled in again.
  EXPECT_EQ(Format(GbkText("\x81{}{}{}"), "{}"_gbk, 7), GbkText("\x81{}{}7"));
}

TEST(Numbers, AreReadAsFarAsTheyGo) {
  // Reading stops at the first character that does not fit, so 7e3 gives 7. Full-width signs and
  // digits count as well. Too large a number wraps around: 2^64 + 1 gives 1.
  const std::pair<const char*, std::int64_t> cases[] = {
      {"", 0},
      {"abc", 0},
      {" \t-12.9", -12},
      {"+7e3", 7},
      {"--1", 0},
      {"1 2", 1},
      {"　－１2３x", -123},
      {"18446744073709551617", 1},
      {"-9223372036854775808", INT64_MIN},
  };
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(ToInt64(GbkText::FromUtf8(text)), number) << text;
  }
  EXPECT_EQ(ToInt32("4294967295"_gbk), -1);
  EXPECT_EQ(ToInt64Checked("-9223372036854775808"_gbk), INT64_MIN);
  EXPECT_EQ(ToInt64Checked("-9223372036854775809"_gbk), std::nullopt);
}

TEST(Numbers, AreWrittenWithThirteenDigits) {
  // 1e13 needs fourteen digits and therefore switches to the exponent form.
  EXPECT_EQ(Format("{} {} {} {} {}"_gbk, 311 - 311 * 0.2, 1e13, 1e-5, 2.0, false),
            "248.8 1e+13 1e-05 2 假"_gbk);
}

TEST(Random, TamesItsBounds) {
  Random random(1);  // its draws begin 41, 18467, 6334
  EXPECT_EQ(random.Between(7, 7), 7);
  EXPECT_EQ(random.Between(-3, -9), 0);
  // The bounds are swapped and the first draw gives 1 + 41 = 42, which also shows that the two
  // calls before it drew nothing. The order of these calls matters.
  EXPECT_EQ(random.Between(100, 1), 42);
  // A negative lower bound counts as 0, so the second draw comes out as it is.
  EXPECT_EQ(random.Between(-5, INT32_MAX), 18467);
}

TEST(UnixTimestampText, CountsFromEightInTheMorningAndPast2038) {
  // The time is read as UTC+8, where the epoch falls at eight o'clock; one second later is 1.
  const DateTime first = ParseTime("1970-01-01 08:00:01");
  EXPECT_EQ(UnixSecondsText(first), "1"_gbk);
  EXPECT_EQ(UnixTimestampText(first, {.tenDigits = true}), "0000000001000"_gbk);
  EXPECT_EQ(UnixTimestampText(ParseTime("2024-05-07 12:00:00")), "1715054400000"_gbk);
  EXPECT_EQ(UnixSecondsText(ParseTime("2040-01-01 08:00:00")), "2208988800"_gbk);
}

TEST(TextUtilities, TellDigitsAndChineseApart) {
  EXPECT_EQ(DigitsOnly("A1B２C3"_gbk), "13"_gbk);
  EXPECT_TRUE(IsChineseText("修"_gbk) && IsChineseText("一龥億"_gbk));
  // The last byte is half a character, which is enough to refuse the whole text.
  EXPECT_FALSE(IsChineseText(GbkText("\xD0\xDE\xD0")));
  EXPECT_TRUE(IsAllDigits("012345678901234567890123456789"_gbk));
  for (const char* utf8 : {"", "a", "修 仙", "修。", "修1", "-10", "1.5", "１"}) {
    const GbkText text = GbkText::FromUtf8(utf8);
    EXPECT_FALSE(IsChineseText(text) || IsAllDigits(text)) << utf8;
  }
}

}  // namespace
}  // namespace tarnvale
