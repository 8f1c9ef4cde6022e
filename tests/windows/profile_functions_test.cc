// The data files must stay what Windows' own profile functions make of them.

#include <gtest/gtest.h>
#include <windows.h>

#include <array>

#include "harness/data_files.h"
#include "support/ini/ini_document.h"

namespace tarnvale {
namespace {

// Each entry bends one or more rules of the format: missing line ends, names repeated in another
// case, blanks around names and values, paired, doubled and mixed quotes, empty values, keys
// before a section, comments, and loose text.
constexpr std::array kOddFiles = {
    "",
    "[s]\r\nk=v\r\n",
    "[s]\nk=v",
    "[s]\r\nk=first\r\nK=second\r\n",
    "[s]\r\nj=1\r\n[t]\r\nk=t\r\n[S]\r\nk=late twin\r\n",
    "  [s]  \r\n\t k \t= \t v w \t\r\n",
    "[s]\r\nk=\"quoted\"\r\nj='single'\r\n[t]\r\nk=\"\"twice\"\"\r\nj=\"mixed'\r\n",
    "[s]\r\nk=\" padded \"\r\nj=\"\r\n",
    "[s]\r\nk=\r\nj==a=b\r\n",
    "k=before any section\r\n[s]\r\n;k=comment\r\nj=1 ; no comment\r\n\r\n; about t\r\n[t]\r\n",
    "[s] trailing text\r\nloose text\r\nk=v\r\n[t]",
};
constexpr std::array kSections = {"s", "S", "t", "absent"};
// Names in both cases and one that is nowhere, so that the comparison also covers matching by case
// and missing items.
constexpr std::array kKeys = {"k", "K", "j", "absent"};

class ProfileFunctions : public testing::TestWithParam<const char*> {
 protected:
  // Widens byte by byte, which is right only for ASCII; the files and names here hold nothing
  // else.
  static std::wstring Wide(const std::string& text) { return {text.begin(), text.end()}; }

  // A new name each time, since the system caches files by name and time.
  Path Save(const std::string& bytes) {
    Path file = folder_.Get() / (std::to_string(++saved_) + ".ini");
    WriteBytes(file, bytes);
    return file;
  }

  // Compares what our document and Windows give for each pairing of the section and key names. The
  // default is empty, so a missing key and an empty value count as the same.
  static void ExpectSameItems(const IniDocument& ours, const Path& theirs) {
    for (const char* section : kSections) {
      for (const char* key : kKeys) {
        std::array<wchar_t, 100> value{};
        GetPrivateProfileStringW(Wide(section).c_str(), Wide(key).c_str(), L"", value.data(),
                                 value.size(), theirs.c_str());
        EXPECT_EQ(Wide(ours.Get(GbkText(section), GbkText(key)).Bytes()), value.data())
            << "[" << section << "] " << key;
      }
    }
  }

 private:
  TemporaryFolder folder_;
  int saved_ = 0;
};

TEST_P(ProfileFunctions, ReadWhatWeRead) {
  ExpectSameItems(IniDocument(GetParam()), Save(GetParam()));
}

TEST_P(ProfileFunctions, WriteWhatWeWrite) {
  for (const char* section : kSections) {
    for (const char* value : {"new", ""}) {
      // Both sides start again from the original bytes in each round, so that one write cannot
      // influence the next.
      IniDocument ours(GetParam());
      ours.Set(GbkText(section), "k"_gbk, GbkText(value));
      const Path theirs = Save(GetParam());
      // An empty value is passed as an empty string; a null pointer would delete the key instead.
      ASSERT_TRUE(WritePrivateProfileStringW(Wide(section).c_str(), L"k", Wide(value).c_str(),
                                             theirs.c_str()));
      // Three comparisons: our document after the change against the file Windows wrote, then
      // Windows reading the bytes we would write, then our reader on the bytes Windows wrote. The
      // first alone would not show a fault in how we write the file.
      ExpectSameItems(ours, theirs);
      ExpectSameItems(ours, Save(ours.Bytes()));
      ExpectSameItems(IniDocument(ReadBytes(theirs)), theirs);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, ProfileFunctions, testing::ValuesIn(kOddFiles));

}  // namespace
}  // namespace tarnvale
