/*
 * Checks the INI code from the single document up to the helpers that read whole files. Documents
 * are edited in memory and compared byte by byte or parsed again, since a write may not disturb
 * what it was not asked to change. Texts marked _gbk are GBK and plain literals are UTF-8, and
 * telling these two apart in a file is tested as well. Only the helpers at the end work on files,
 * in a temporary folder.
 */
#include <gmock/gmock.h>

#include <map>
#include <random>

#include "harness/data_files.h"
#include "support/format.h"
#include "support/ini/ini_document.h"
#include "support/ini/ini_encoding.h"
#include "support/ini/ini_utilities.h"
#include "support/paths.h"

namespace tarnvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Edit = IniDocument::Edit;

TEST(IniDocument, AWriteLeavesEveryOtherByte) {
  // An existing key keeps its indentation and line ending and loses only the old value with its
  // quotes. Of two equal keys or sections the first is written. A new key goes below the section's
  // last entry, ahead of blank lines and comments, and ends in CRLF even among LF lines.
  const std::pair<const char*, const char*> cases[] = {
      {"", "[s]\r\nk=new\r\n"},
      {"; mine\n[ S ]\n K = \"old\" \nk=twin\n", "; mine\n[ S ]\n K = new \nk=twin\n"},
      {"[s]\r\nj=1\r\n\r\n; next\r\n[t]\r\n", "[s]\r\nj=1\r\nk=new\r\n\r\n; next\r\n[t]\r\n"},
      {"[s]\r\n[s]\r\nk=twin", "[s]\r\nk=new\r\n[s]\r\nk=twin"},
      {"[s]\nj=1", "[s]\nj=1\r\nk=new\r\n"},
      {"k=loose", "k=loose\r\n[s]\r\nk=new\r\n"},
  };
  for (const auto& [before, after] : cases) {
    IniDocument document(before);
    EXPECT_EQ(document.Set("s"_gbk, "k"_gbk, "new"_gbk), Edit::kChanged);
    EXPECT_EQ(document.Bytes(), after);
    // The second write finds the value in place, which shows that the first can be read back.
    EXPECT_EQ(document.Set("s"_gbk, "k"_gbk, "new"_gbk), Edit::kUnchanged);
  }
}

TEST(IniDocument, ErasesJustTheLine) {
  IniDocument document("[1]\r\n2=a\r\n3=b\r\n");
  EXPECT_EQ(document.Erase("1"_gbk, "4"_gbk), Edit::kUnchanged);
  // Here 2 is a key and not a section, so there is nothing to erase.
  EXPECT_EQ(document.Erase("2"_gbk, "2"_gbk), Edit::kUnchanged);
  EXPECT_EQ(document.Erase("1"_gbk, "2"_gbk), Edit::kChanged);
  EXPECT_EQ(document.Bytes(), "[1]\r\n3=b\r\n");
}

TEST(IniDocument, ANameThatNoFileCanHoldIsAbsentAndNeverWritten) {
  // The last two lines would match an empty name and one with a control character if the lookup
  // compared them blindly.
  const std::string bytes = "[s]\r\nk=v\r\n=v\r\nk\x01k=v\r\n";
  IniDocument document(bytes);
  for (const char* name : {"", " k", "k\t", "k\x01k", "k\r\nj", "k\xD0", "k=", "[k]", ";k"}) {
    EXPECT_EQ(document.Get("s"_gbk, GbkText(name)), GbkText()) << name;
    EXPECT_EQ(document.Set("s"_gbk, GbkText(name), "v"_gbk), Edit::kRefused) << name;
  }
  EXPECT_EQ(document.Set("s]x"_gbk, "k"_gbk, "v"_gbk), Edit::kRefused);
  // A line break in the value would begin a new line in the file.
  EXPECT_EQ(document.Set("s"_gbk, "k"_gbk, "a\rb"_gbk), Edit::kRefused);
  EXPECT_EQ(document.Bytes(), bytes);
}

TEST(IniDocument, GivesBackWhatItTook) {
  // The second byte of this character equals a closing bracket, so a search by single bytes would
  // end the section name too early.
  const GbkText bracket("\x81]");  // one character
  // Outer quotes and blanks would be lost in a plain reading of the line, and the last value is
  // half a character.
  for (const GbkText& value : {"'a'"_gbk, " a\t"_gbk, "\""_gbk, "=;["_gbk, GbkText("\xD0")}) {
    IniDocument document;
    document.Set(bracket, bracket, value);
    EXPECT_EQ(IniDocument(document.Bytes()).Get(bracket, bracket), value);
  }
}

TEST(IniDocument, KeepsItsIndexesRightThroughManyEdits) {
  // The fixed seed repeats the same edits on each run, so a failure can be reproduced.
  std::mt19937 random(1);
  std::map<std::pair<GbkText, GbkText>, GbkText> model;
  IniDocument document;
  // Lengths run from 0 to 8, so empty values occur too.
  const auto someValue = [&] { return GbkText(std::string(random() % 9, 'v')); };
  for (int step = 0; step < 5000; ++step) {
    const GbkText section = ToText(random() % 3);
    const GbkText key = ToText(random() % 400);
    if (step % 100 == 0) {
      // The second key may be an existing one, as 4 followed by 0 is also key 40.
      const std::vector<IniItem> items = {{key, someValue()}, {key + "0"_gbk, someValue()}};
      document.SetAll(section, items);
      for (const IniItem& item : items) model[{section, item.key}] = item.value;
    } else if (step % 30 == 0) {
      document.Erase(section, key);
      // An erased key reads as empty, so the model keeps it with an empty text and the check below
      // covers it.
      model[{section, key}] = {};
    } else {
      document.Set(section, key, model[{section, key}] = someValue());
    }
  }
  // Parsing the bytes afresh tells a wrong index in the edited document from wrong bytes.
  const IniDocument reread(document.Bytes());
  for (const auto& [name, value] : model) {
    ASSERT_EQ(document.Get(name.first, name.second), value);
    ASSERT_EQ(reread.Get(name.first, name.second), value);
  }
}

TEST(IniEncoding, TellsUnicodeFromGbk) {
  // A byte order mark settles it. Otherwise names and values count but comments do not: the same
  // comment stands above a file judged false and one judged true. GBK text with a UTF-8 piece
  // behind it still counts as GBK.
  const std::pair<std::string, bool> cases[] = {
      {"", false},
      {"\xFF\xFE[", true},
      {"\xEF\xBB\xBF[s]", true},
      {"[修为]\r\n1=100\r\n", true},
      {"[2024-5-7]\n1=真", true},
      {"[1]\r\n改名卡=1\r\n", true},
      {"[ÐÞÎª]\r\n", true},  // opened as Latin-1 first
      {"; 修改后\r\n[Plugin]\r\nOwnerUserId=A\r\n", false},
      {"; 修改后\r\n[Plugin]\r\nBackupRoot=D:\\备份\r\n", true},
      // The GBK bytes of 目录 are UTF-8 too.
      {"; 修改后\r\n[Plugin]\r\nBackupRoot=目录\r\n"_gbk.Bytes(), false},
      {"[宗门名称]\r\n申请列表=|1:"_gbk.Bytes() + "修仙|\r\n", false},
  };
  for (const auto& [bytes, unicode] : cases) EXPECT_EQ(IsSavedAsUnicode(bytes), unicode) << bytes;
}

TEST(IniUtilities, ListAFileAndFillTheCache) {
  const TemporaryFolder folder;
  const Path file = folder.Get() / "a" / "b" / "c.ini";
  EXPECT_THAT(IniSectionNames(file), IsEmpty());
  ASSERT_TRUE(MakeDirTree(file.parent_path() / ""));
  // A folder that already exists is a success, with or without the trailing separator. A file in
  // its place, tried below, is not.
  ASSERT_TRUE(MakeDirTree(file.parent_path()));
  WriteBytes(file, "[s]\r\na=1\r\nb=\r\n;c=2\r\nloose\r\na='3'\r\n[t]\r\nx = y\r\n");
  EXPECT_FALSE(MakeDirTree(file));

  EXPECT_THAT(IniSectionNames(file), ElementsAre("s"_gbk, "t"_gbk));
  // Both lines for a are listed, with quotes untouched. The comment is left out, and a line
  // without an equals sign becomes a value with an empty key.
  EXPECT_THAT(IniSectionEntries(file, "s"_gbk),
              ElementsAre(IniItem{"a"_gbk, "1"_gbk}, IniItem{"b"_gbk, {}}, IniItem{{}, "loose"_gbk},
                          IniItem{"a"_gbk, "'3'"_gbk}));
  EXPECT_EQ(IniCache().Get("unknown"_gbk), TypedHashMap::Datum(GbkText()));
  LoadIniIntoCache(file);
  // The empty b leaves no entry, the line without a key is stored under "s.", and the later of the
  // two values for a wins.
  EXPECT_THAT(IniCache().Keys(), testing::UnorderedElementsAre("s.a"_gbk, "s."_gbk, "t.x"_gbk));
  EXPECT_EQ(IniCache().Get("s.a"_gbk), TypedHashMap::Datum("'3'"_gbk));

  for (const char* unicode : {"[s]\r\nk=真\r\n", "\xEF\xBB\xBF\r\n[s]\r\nk=v\r\n"}) {
    WriteBytes(file, unicode);
    EXPECT_THAT(IniSectionNames(file), IsEmpty());
    EXPECT_THAT(IniSectionEntries(file, "s"_gbk), IsEmpty());
  }

  // A line has 2 + 16380 + 2 = 16384 bytes, so two of them make 32768. The short third entry
  // behind them is no longer listed.
  const std::string line = "k=" + std::string(16380, 'v') + "\r\n";
  WriteBytes(file, "[s]\r\n" + line + line + "k=\r\n");
  EXPECT_EQ(IniSectionEntries(file, "s"_gbk).size(), 2);
}

}  // namespace
}  // namespace tarnvale
