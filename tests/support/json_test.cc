/*
 * Checks the JSON parser, the path splitter, the value handle and the object table against literal
 * texts. Many of the tests run a table of cases: the input is parsed, perhaps changed through a
 * path, and written back, so that one comparison of strings covers parser, tree and writer
 * together. The later tests look at what handles share when a tree is replaced or released, and at
 * the sizes a table takes as it grows.
 */
#include <gmock/gmock.h>

#include "harness/data_files.h"
#include "support/json/json_parser.h"
#include "support/json/json_path.h"
#include "support/json/json_value.h"

namespace tarnvale {
namespace {

using testing::ElementsAre;

// Uses EXPECT rather than ASSERT because a function that returns a value cannot leave through
// ASSERT; a refused text is reported and the test goes on with what the parser left.
JsonValue Parsed(const std::string& text) {
  JsonValue json;
  EXPECT_TRUE(json.Parse(GbkText::FromUtf8(text))) << text;
  return json;
}

// With strip off, a string at the root keeps its quotes, so "x" and the bare word x stay distinct
// in the comparisons.
std::string TextOf(const JsonValue& json) { return json.ToText({}, {.strip = false}).ToUtf8(); }

TEST(JsonParser, IsLenient) {
  // Left is the input, right is what is written back. A repeated key keeps its first place and
  // takes the last value, so a:1,b:2,a:3 gives a:3,b:2. A comma before the closing brace leaves a
  // member with an empty name and nothing after its colon. An unknown escape such as \q stays as
  // text, so its backslash comes out doubled.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a":1,"b":[true,null,"x"]})", R"({"a":1,"b":[true,null,"x"]})"},
      {R"({a:1.50, ' b ':' "x" '})", R"({"a":1.50,"b":" \"x\" "})"},
      {R"({"a":{},"b":[[],{"c":[ ]}],"d":undefined})",
       R"({"a":{},"b":[[],{"c":[]}],"d":undefined})"},
      {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
      {R"({"a":1,})", R"({"a":1,"":})"},
      {R"({"":0})", R"({"":0})"},
      {R"({"":{'' :[{"":""}]},"a":1})", R"({"":{"":[{"":""}]},"a":1})"},
      {"[1,,2]", "[1,2]"},
      {"[1][2]", "[1,2]"},
      {R"({"a":1])", "[1]"},
      {R"(["\"\\\/\n\q\u4e2d,]"])", R"(["\"\\\/\n\\q\\u4e2d,]"])"},
      {R"("x\n" ignored])", R"("x\\n")"},
      {" hello ", "hello"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(TextOf(Parsed(text)), written);

  JsonValue json;
  json.Parse(R"(["\u4E2d\u4e2"])"_gbk, /*decodeUnicode=*/true);
  EXPECT_EQ(json.GetString("[0]"_gbk), "中\\u4e2"_gbk);
}

TEST(JsonParser, NamesItsErrorsAndLeavesTheRootEmpty) {
  const std::pair<std::u16string, int> cases[] = {
      {u"[1,2", -5},
      {u"]", -5},
      {u"[1]}", -5},
      {u"1,2", -5},
      {u"[1,]", -7},
      {u"[1:2]", -4},
      {u"[1,2,3:4]", -8},
      {u"{{}}", -4},
      {u"{:{}}", -4},
      {u"{''{}}", -4},
      {u"{a:[]b:1}", -4},
      {u"[1}", -4},
      {std::u16string(513, u'['), -3},
  };
  for (const auto& [text, code] : cases) {
    // A fresh root for each case, so that the count below shows what this parse left behind. For
    // "[1,2" the element 1 was complete before the text ran out, and still nothing may remain.
    const JsonNodePtr root = CreateObjectNode();
    EXPECT_EQ(static_cast<int>(ParseJson(root.get(), text)), code) << WideToAnsi(text).Bytes();
    EXPECT_EQ(root->Children().Count(), 0);
  }
  EXPECT_EQ(ParseJson(nullptr, u"1"), JsonError::kNoRoot);
  // The other side of the depth limit: 512 open brackets are accepted, while 513 gave -3 above.
  Parsed(std::string(512, '[') + std::string(512, ']'));
}

TEST(JsonParser, ClassifiesScalars) {
  using enum JsonType;
  // The characters decide the type, even where they form no proper number: 5-3 is a double that
  // reads as 5, and --5 a double that reads as 0. A second dot or a second exponent makes the text
  // raw, as does True, since the words are matched by case.
  const struct {
    const char* text;
    JsonType type;
    double value;
  } cases[] = {
      {"+5", kInteger, 5}, {"-007", kInteger, -7}, {".5", kDouble, 0.5}, {"-1.5E+2", kDouble, -150},
      {"5-3", kDouble, 5}, {"--5", kDouble, 0},    {"1.2.3", kRaw, 0},   {"1e2e3", kRaw, 0},
      {"0x10", kRaw, 0},   {"True", kRaw, 0},      {"null", kNull, 0},   {"false", kBoolean, 0},
  };
  for (const auto& [text, type, value] : cases) {
    const JsonValue json = Parsed(text);
    EXPECT_EQ(json.TypeAt(), type) << text;
    EXPECT_EQ(json.GetDouble(), value) << text;
    // The literal is compared with the input because a number would lose its spelling: +5 and -007
    // must come back with their sign and zeros.
    EXPECT_EQ(json.GetLiteral(), GbkText(text));
  }
}

TEST(JsonPath, SplitsIntoNamesAndIndexes) {
  // Empty names between dots vanish, an index is read as far as its digits go, so [-2x] is -2, and
  // empty brackets mean 0.
  EXPECT_THAT(ParsePath(u".a..b[1]c[-2x][]"), ElementsAre(u"a", u"b", 1, u"c", -2, 0));
  // A backslash takes the meaning from a dot or another backslash but stays in front of an
  // ordinary letter, so \\\c becomes \\c. A bracket that is not closed gives the name "1", not the
  // index 1.
  EXPECT_THAT(ParsePath(uR"(a\.b\\\c]d[1)"), ElementsAre(uR"(a.b\\c]d)", u"1"));
}

TEST(JsonValue, ReadsWithoutChangingTheTree) {
  const std::string text = R"({"名":"a\"b","n":12.9,"l":[true,7]})";
  const JsonValue json = Parsed(text);
  EXPECT_EQ(json.ToText("名"_gbk), R"(a\"b)"_gbk);
  EXPECT_EQ(json.ToTextW(u"名", {.escaping = JsonEscaping::kNone}), uR"("a"b")");
  // An index also counts the members of an object in their order: [1] is n, whose 12.9 is cut to
  // 12.
  EXPECT_EQ(json.GetInt64("[1]"_gbk), 12);
  EXPECT_EQ(json.GetInt64("名"_gbk), 0);
  EXPECT_TRUE(json.GetBool("l[0]"_gbk));
  EXPECT_EQ(json.KeyNameAt("[2]"_gbk), "l"_gbk);
  EXPECT_EQ(json.ParentAt("l[1]"_gbk).CountAt(), 2);
  EXPECT_EQ(json.MemberAt({}, "l"_gbk).ChildAt({}, 1).GetInt64(), 7);
  EXPECT_THAT(json.Keys(), ElementsAre("名"_gbk, "n"_gbk, "l"_gbk));
  EXPECT_EQ(json.Members("l"_gbk).size(), 2);
  // Paths that lead nowhere in different ways: a missing name, a name inside an array, an index
  // past the end, a negative one, and an index into a number.
  for (const GbkText& path : {"x.y"_gbk, "l.a"_gbk, "l[2]"_gbk, "l[-1]"_gbk, "n[0]"_gbk}) {
    EXPECT_FALSE(json.Exists(path));
    EXPECT_EQ(json.ToText(path), GbkText());
  }
  // Setters create what their path lacks; readers must not, so the text is still the one that was
  // parsed.
  EXPECT_EQ(TextOf(json), text);
}

TEST(JsonValue, WritesPrettyText) {
  // Objects take a line per member but arrays stay on one line. The object inside the array still
  // counts the array as a level, hence three tabs before d and two before its closing brace. Even
  // an empty object is broken over two lines.
  EXPECT_EQ(
      Parsed(R"({"a":{},"e":[1,{"d":3,"f":4}]})").ToText({}, {.pretty = true}),
      "{\r\n\t\"a\":{\r\n\t},\r\n\t\"e\":[1,{\r\n\t\t\t\"d\":3,\r\n\t\t\t\"f\":4\r\n\t\t}]\r\n}"_gbk);
}

TEST(JsonValue, ChangesByPath) {
  using Json = JsonValue&;
  // The changes are plain function pointers, so the lambdas capture nothing and work on the value
  // they are given. A path reshapes what stands in its way: the name a.b turns [7] into an object
  // and drops the 7, and an index past the end fills the gap with null.
  const struct {
    const char* before;
    void (*change)(Json);
    const char* after;
  } cases[] = {
      {"[7]", [](Json j) { j.SetDouble("[2]"_gbk, 0.5); }, "[7,null,0.5]"},
      {"[7]", [](Json j) { j.SetBool("a.b"_gbk, true); }, R"({"a":{"b":true}})"},
      {"{a:1}", [](Json j) { j.SetInt64("[-1].b"_gbk, 2); }, "[]"},
      {"{a:[1],b:2}", [](Json j) { j.SetNull("a"_gbk); }, R"({"a":null,"b":2})"},
      {"{a:1,b:2,c:3}", [](Json j) { j.DeleteKey({}, "b"_gbk); }, R"({"a":1,"c":3})"},
      {"[1,2,3]", [](Json j) { j.DeleteIndex({}, 0); }, "[2,3]"},
      {"{a:{b:1},s:'x'}",
       [](Json j) {
         // Clearing keeps the type: the object loses its members and the string its text, but
         // neither becomes null.
         j.ClearAt("a"_gbk);
         j.ClearAt("s"_gbk);
       },
       R"({"a":{},"s":""})"},
      {"[1]",
       [](Json j) {
         j.InsertAt({}, 0, j.MakeArray());
         // The array now has two elements, so index 3 lies past the end and the insertion changes
         // nothing.
         j.InsertAt({}, 3, j);
       },
       "[[],1]"},
      {"[1]", [](Json j) { j.SetItemAt({}, 2, j.MakeString("x"_gbk)); }, R"([1,null,"x"])"},
      {"{}",
       [](Json j) {
         // NodeAt hands out the node in the tree, so the 1 shows up there. CloneAt hands out a
         // copy: the 2 is lost to the tree, which only gains b as null.
         j.NodeAt("a"_gbk).SetInt64({}, 1);
         j.CloneAt("b"_gbk).SetInt64({}, 2);
       },
       R"({"a":1,"b":null})"},
      {"{b:1,c:2,a:3}", [](Json j) { j.SortKeys({}, true); }, R"({"c":2,"b":1,"a":3})"},
      {"{a:1,b:2}",
       [](Json j) {
         j.MergeAt({}, Parsed("{c:3,a:4}"));
         // Merging an array into an object changes nothing; the result shows just the first merge.
         j.MergeAt({}, Parsed("[5]"));
       },
       R"({"a":4,"b":2,"c":3})"},
      // Into itself: the copy is of the document as it was.
      {"[1.50]", [](Json j) { j.AppendAt({}, j); }, "[1.50,[1.5]]"},
      {"[1,2]", [](Json j) { j.ConcatAt({}, j); }, "[1,2,1,2]"},
      {"{a:1}", [](Json j) { j.MergeAt("b"_gbk, j); }, R"({"a":1,"b":{"a":1}})"},
      {"[1]", [](Json j) { j.SetValueAt({}, "k"_gbk, j); }, R"({"k":[1]})"},
  };
  for (const auto& [before, change, after] : cases) {
    JsonValue json = Parsed(before);
    change(json);
    EXPECT_EQ(TextOf(json), after) << "from " << before;
  }
}

TEST(JsonValue, ParseAtMergesObjectsIntoObjects) {
  JsonValue json = Parsed("{a:{x:1,y:2},b:3}");
  const GbkText& patch = R"({"a":{"y":[4.50],"z":5},"c":6})"_gbk;
  // Without addNew only keys already present are taken from the patch: y is replaced, while z and
  // c are passed over.
  EXPECT_TRUE(json.ParseAt({}, patch));
  EXPECT_EQ(TextOf(json), R"({"a":{"x":1,"y":[4.50]},"b":3})");
  EXPECT_TRUE(json.ParseAt({}, patch, {.addNew = true}));
  EXPECT_TRUE(json.ParseAt("b"_gbk, "12"_gbk));
  EXPECT_FALSE(json.ParseAt("c"_gbk, "\"text\""_gbk));
  EXPECT_FALSE(json.ParseAt("c"_gbk, "{bare:{}}"_gbk));
  EXPECT_FALSE(json.ParseAt("d"_gbk, GbkText(std::string(513, '[') + std::string(513, ']'))));
  // The number 12 was accepted for b but leaves an empty object. Both refused texts left c at 6,
  // and d exists as null although its text was nested too deeply.
  EXPECT_EQ(TextOf(json), R"({"a":{"x":1,"y":[4.50],"z":5},"b":{},"c":6,"d":null})");
}

TEST(JsonValue, HandlesShareNodesAndOutliveTheirParents) {
  JsonValue json = Parsed("{a:{b:1},c:[2]}");
  // Copying a JsonValue copies the handle, not the tree, so what is detached through json is gone
  // from copy as well.
  const JsonValue copy = json;
  const JsonValue a = json.MemberAt({}, "a"_gbk);
  json.MemberAt({}, "c"_gbk).Detach();
  EXPECT_EQ(TextOf(copy), R"({"a":{"b":1}})");

  json.Parse("[3]"_gbk);
  // The new parse replaced the members of the shared root, yet a still holds its node, now without
  // a parent.
  EXPECT_EQ(TextOf(a), R"({"b":1})");
  EXPECT_EQ(a.ParentAt().GetRoot(), nullptr);
  // Reset gives json a new empty object of its own, whereas the parse before it changed the root
  // that copy shares; hence {} next to [3].
  json.Reset();
  EXPECT_EQ(TextOf(json) + TextOf(copy), "{}[3]");

  // After Release there is no root at all: setters do nothing and the text is empty rather than
  // {}.
  json.Release();
  json.SetString("a"_gbk, "ignored"_gbk);
  EXPECT_EQ(TextOf(json), "");
}

TEST(JsonObjectTable, HashesAndGrowsInFixedSteps) {
  // The key is hashed as its UTF-16 bytes from the last to the first, times 31 at each step: 0,
  // 98, 0, 97 gives 98 * 31 * 31 + 97.
  EXPECT_EQ(HashKeyBytes(u"ab"), 98 * 31 * 31 + 97);
  EXPECT_FALSE(CreateObjectTable(-1) || CreateObjectTable(11, 0) || CreateNodeList(-1));

  // Each step reads "key count:new capacity". The capacity doubles plus one when three quarters,
  // rounded down, are in use: 11 buckets hold 8 keys, so the ninth makes 23, and 23 hold 17, so
  // the eighteenth makes 47.
  for (const auto& [first, steps] :
       {std::pair(11, "9:23 18:47 36:95 "), {0, "1:1 2:3 3:7 6:15 12:31 24:63 "}}) {
    JsonObjectTable table = *CreateObjectTable(first);
    EXPECT_EQ(ObjectTableFind(table, u"A"), nullptr);
    std::string growth;
    for (char16_t count = 1; count <= 40; ++count) {
      const std::size_t before = table.buckets.Capacity();
      ObjectTablePut(table, std::u16string(1, count), CreateNullNode());
      if (table.buckets.Capacity() == before) continue;
      growth += std::to_string(count) + ":" + std::to_string(table.buckets.Capacity()) + " ";
    }
    EXPECT_EQ(growth, steps);
    // Growth moves keys between buckets but not in the order list: the second key put in is still
    // found, and is still second.
    EXPECT_EQ(ObjectTableFind(table, u"\x02"), table.order.Get(1));
  }
}

}  // namespace
}  // namespace tarnvale
