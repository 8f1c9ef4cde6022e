// Plays the scripts in tests/conversations; the README there describes their form.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "harness/world.h"
#include "support/ini/ini_encoding.h"

namespace tarnvale {
namespace {

struct Step {
  // Counted from 1, as an editor does; it goes into the failure trace and the test's name.
  int line;
  std::string text;
  std::string expected{};  // what a message makes the plug-in send
};

struct Conversation {
  Path file;
  std::string title;
  Chat chat;
  std::vector<Step> steps;
};

void PrintTo(const Conversation& conversation, std::ostream* out) { *out << conversation.title; }

// The extra `from` at the end closes the last piece, so each piece is followed by one `to` and
// only the last must be cut off. With "," to "--", "a,b" becomes "a,b,", then "a--b--", then
// "a--b". An empty text stays empty.
std::string ReplaceAll(const std::string& text, std::string_view from, std::string_view to) {
  std::string result;
  for (const std::string& piece : SplitAt(text + std::string(from), from)) {
    result.append(piece).append(to);
  }
  return result.substr(0, result.size() - to.size());
}

// Sorts lines by how they begin. The order of the tests matters, since a title also starts with
// the '#' of a comment. A script must open a conversation before its first step, and have a step
// before its first expected line, because both are added to the last one.
std::vector<Conversation> ReadScript(const Path& file) {
  std::vector<Conversation> written;
  int number = 0;
  for (const std::string& line : SplitAt(ReadBytes(file), "\n")) {
    ++number;
    if (line.starts_with("## ")) {
      written.push_back({file, line.substr(3), Chat::kPrivate, {}});
    } else if (line.find_first_of("<=! ") == 0) {
      // The line keeps its mark and gets its line break back, which is the form that Transcribe
      // produces.
      written.back().steps.back().expected += line + "\n";
    } else if (!line.empty() && !line.starts_with('#')) {
      written.back().steps.push_back({number, line});
    }
  }
  return written;
}

std::vector<Conversation> AllConversations() {
  std::vector<Conversation> all;
  for (const auto& entry : std::filesystem::directory_iterator(TARNVALE_CONVERSATIONS)) {
    if (entry.path().extension() != ".txt") continue;
    for (Conversation& conversation : ReadScript(entry.path())) {
      // The conversation is still marked private here, and push_back copies it before the chat is
      // changed. A title with neither ending is therefore played twice, once in each kind of chat.
      if (!conversation.title.ends_with("(group)")) all.push_back(conversation);
      conversation.chat = Chat::kGroup;
      if (!conversation.title.ends_with("(private)")) all.push_back(conversation);
    }
  }
  return all;
}

class ConversationTest : public testing::TestWithParam<Conversation> {
 protected:
  // The verb runs to the first space. In "A> text" it is "A>", which splits into the user A and
  // the mark '>'. Each step needs that space, even with nothing after it, or the second substr
  // throws.
  void Perform(const Step& step) {
    const std::string verb = step.text.substr(0, step.text.find(' '));
    const std::string rest = step.text.substr(verb.size() + 1);
    if (verb.find_first_of(">?:") != std::string::npos) {
      Say(verb.substr(0, verb.size() - 1), verb.back(), rest, step.expected);
    } else if (verb == "players") {
      // An empty message is enough to register a player, and ids follow the order of the names.
      for (const std::string& user : SplitAt(rest, " ")) world_.InPrivate(user, "");
    } else if (verb == "owner") {
      world_.SetOwner(rest);
    } else if (verb == "clock") {
      world_.clock.Set(rest);
    } else if (verb == "wait") {
      world_.clock.Advance(std::chrono::seconds(std::stoi(rest)));
    } else {
      ASSERT_TRUE(verb == "set" || verb == "expect") << verb;
      SetOrExpect(verb == "set", SplitAt(rest, " "));
    }
  }

  void TearDown() override {
    for (const auto& [name, bytes] : world_.files.All()) {
      EXPECT_FALSE(IsSavedAsUnicode(bytes)) << "the game would not read its own " << name;
    }
  }

 private:
  static bool InGroup() { return GetParam().chat == Chat::kGroup; }

  // The mark says what is checked: '>' compares what was sent, '?' also demands that no file
  // changed, and ':' leaves before the comparison, for messages that only prepare the scene.
  void Say(const std::string& user, char mark, std::string text, const std::string& expected) {
    // A step is a single line, so tabs and line breaks inside a message are written as \t and \n.
    text = ReplaceAll(ReplaceAll(text, "\\t", "\t"), "\\n", "\n");
    const Snapshot before = mark == '?' ? world_.files.All() : Snapshot();
    const Calls calls = InGroup() ? world_.InGroup(user, text) : world_.InPrivate(user, text);
    if (mark == '?') {
      EXPECT_EQ(world_.files.All(), before) << "the message changed a file";
    }
    if (mark == ':') return;

    // The "\n" put before the expected text lets its first line match "\n=" as well, and substr(1)
    // takes it off again: "= hi" becomes "\n= hi", "\n< hi" and then "< hi".
    std::string sent;
    for (const HostCall& call : calls) sent += Transcribe(call, user);
    // In private no reply has the group's line break, so the two marks mean the same.
    const std::string wanted =
        InGroup() ? expected : ReplaceAll("\n" + expected, "\n=", "\n<").substr(1);
    EXPECT_TRUE(sent == wanted) << "sent:\n" << sent << "expected:\n" << wanted;
  }

  // Writes a call the way a script does: "! " for a log line, "< " for a reply in private or one
  // that opens with the group's line break, "= " for a group reply without it.
  static std::string Transcribe(const HostCall& call, const std::string& user) {
    if (call.function == "输出日志") return "! " + call.arguments[0] + "\n";
    std::string text = call.arguments[1];
    // The text is taken from the call itself, so this compares everything but the text: the
    // function, the receiver and the remaining arguments.
    EXPECT_EQ(call, (InGroup() ? HostCall{"发送群消息", {"G", text, "", "M"}}
                               : HostCall{"发送单聊消息", {user, text, "", "M"}}));
    const bool hasLead = InGroup() && text.starts_with("\r\n");
    if (hasLead) text.erase(0, 2);
    // Blank lines must be marked first, while their two breaks still stand together: "a\r\n\r\nb"
    // becomes "a", "  ~" and "  b" on three lines.
    text = ReplaceAll(ReplaceAll(text, "\r\n\r\n", "\r\n~\r\n"), "\r\n", "\n  ");
    return (hasLead || !InGroup() ? "< " : "= ") + text + "\n";
  }

  // The words are a file, a section in brackets and then items. They were split at spaces, so no
  // name or value here can hold one.
  void SetOrExpect(bool set, const std::vector<std::string>& words) {
    const std::string& file = words.at(0);
    const std::string section = words.at(1).substr(1, words[1].size() - 2);
    for (std::size_t i = 2; i < words.size(); ++i) {
      const std::size_t equals = words[i].find('=');
      const std::string key = words[i].substr(0, equals);
      if (set) {
        world_.files.Set(file, section, key, words[i].substr(equals + 1));
        continue;
      }
      // An item written without '=' is expected to be absent: "k" passes only if the section has
      // no k, and "k=5" only if k holds 5. A missing section counts as empty.
      auto items = world_.files.Parse(file)[section];
      EXPECT_EQ(items.contains(key) ? key + "=" + items[key] : key, words[i]);
    }
  }

  World world_;
};

TEST_P(ConversationTest, GoesAsWritten) {
  const std::string file = GetParam().file.string();
  for (const Step& step : GetParam().steps) {
    const testing::ScopedTrace trace(file.c_str(), step.line, step.text);
    Perform(step);
  }
}

// The line of the first step tells the conversations of one file apart, and the ending tells the
// two chats apart, as test names must be unique. A conversation without steps makes at(0) throw.
std::string NameOf(const testing::TestParamInfo<Conversation>& test) {
  return test.param.file.stem().string() + "_" + std::to_string(test.param.steps.at(0).line) +
         (test.param.chat == Chat::kGroup ? "_group" : "_private");
}

INSTANTIATE_TEST_SUITE_P(, ConversationTest, testing::ValuesIn(AllConversations()), NameOf);

}  // namespace
}  // namespace tarnvale
