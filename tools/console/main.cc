// A stand-in for the chat-bot host: each typed line goes to the plug-in as a message, and whatever
// the plug-in sends is printed.

#include <exception>
#include <mutex>
#include <sstream>
#include <string>

#include "game/store/data_folder.h"
#include "stand_in/host_functions.h"
#include "stand_in/plugin_module.h"
#include "stand_in/system.h"
#include "support/paths.h"

namespace tarnvale {
namespace {

constexpr std::string_view kHelp =
    R"(Type what a player would: 修炼 (cultivate), 开采 (mine) or 菜单 (the menus).

  :user ID             speak as another user
  :group [ID]          speak in a group
  :private             speak in the private chat
  :event TYPE [DATA]   send an event: GROUP_ADD_ROBOT, FRIEND_ADD, GROUP_DEL_ROBOT,
                       or INTERACTION_CREATE with a button's data, such as 领取补偿
  :settings            open the settings
  :help                show this
  :quit                leave

)";

std::string ToUtf8(const Path& path) { return EncodeText(path.u16string(), kUtf8CodePage); }

// The two functions that send chat messages carry the text as their second argument, and only that
// is printed. Other calls appear as their name in brackets with the arguments that are not empty.
void PrintCall(const HostCall& call) {
  std::string text;
  if (call.function == "发送群消息" || call.function == "发送单聊消息") {
    text = call.arguments[1];
    std::erase(text, '\r');
    if (text.starts_with('\n')) text.erase(0, 1);  // there is no mention in front of it here
  } else {
    text = "[" + call.function + "]";
    for (const std::string& argument : call.arguments) {
      if (!argument.empty()) text += " " + argument;
    }
  }
  static std::mutex mutex;  // the backup thread logs too
  const std::lock_guard lock(mutex);
  Print(text + "\n\n");
}

class Console {
 public:
  Console() {
    // Init comes first, since it hands the plug-in the table of functions it calls the host
    // through; Enable comes last.
    const PluginModule::Greeting greeting = plugin_.Init(HostFunctions::ApiTable());
    Print(greeting.name + " " + plugin_.GetPluginVersion() + ", with its data in " +
          ToUtf8(dataFolder_) + "\n" + std::string(kHelp));
    plugin_.Enable();
  }
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  ~Console() {
    // The reverse of the constructor. It runs in the destructor so that the plug-in is also shut
    // down when Run ends with an exception.
    plugin_.Disable();
    plugin_.Uninit();
  }

  void Run() {
    // The end of the input gives no line and ends the loop, just as :quit does.
    while (std::optional<std::string> line = Ask()) {
      // Input with Windows line ends leaves a carriage return, which would otherwise become part
      // of the message.
      if (line->ends_with('\r')) line->pop_back();
      if (*line == ":quit") return;
      if (line->starts_with(':')) {
        Control(*line);
      } else if (!line->empty()) {
        Say(*line);
      }
    }
  }

 private:
  std::optional<std::string> Ask() const {
    const std::string prompt = user_ + "@" + (inGroup_ ? group_ : "private") + "> ";
    // At a terminal the prompt comes before the line is typed. For piped input it is printed
    // afterwards together with the line, so that the output still reads as a conversation.
    if (InputIsTerminal()) Print(prompt);
    std::optional<std::string> line = ReadLine();
    if (line && !InputIsTerminal()) Print(prompt + *line + "\n");
    return line;
  }

  void Say(const std::string& text) {
    if (inGroup_) {
      plugin_.GroupMessage(group_, user_, NextId(), text);
    } else {
      plugin_.FriendMessage(user_, NextId(), text);
    }
  }

  void Control(const std::string& line) {
    std::string command;
    std::string first;
    std::string second;
    // Words that are missing stay empty, so :user without an ID falls through to the help, as an
    // unknown command does. The data of an event ends at the first blank.
    std::istringstream(line) >> command >> first >> second;
    if (command == ":user" && !first.empty()) {
      user_ = first;
    } else if (command == ":group") {
      inGroup_ = true;
      // Without an ID the console returns to the group it used last.
      if (!first.empty()) group_ = first;
    } else if (command == ":private") {
      inGroup_ = false;
    } else if (command == ":event" && !first.empty()) {
      // An event carries the current group even while the user is in the private chat.
      plugin_.Event(first, group_, user_, NextId(), second);
    } else if (command == ":settings") {
      // Here 0 means that no settings window was opened, so the files are named instead.
      if (plugin_.Setting() == 0) NameSettingsFiles();
    } else {
      Print(kHelp);
    }
  }

  void NameSettingsFiles() const {
    Print("There is no window here. Edit these files (they are GBK); a change holds at once:\n");
    const auto files = NativeFileSystem().List(dataFolder_ / ToPath("修仙设置"_gbk));
    for (const Path& file : files.value_or(std::vector<Path>())) Print("  " + ToUtf8(file) + "\n");
    Print("\n");
  }

  // Ids count up from 1 within a run, so no two messages or events share one.
  std::string NextId() { return std::to_string(++lastId_); }

  // Members are built in this order and destroyed in reverse: the listener must be in place before
  // the plug-in is loaded and stay until it is gone.
  HostFunctions functions_{PrintCall};
  PluginModule plugin_{ExecutableFolder()};
  Path dataFolder_ = DataFolder(ExecutableFolder());
  std::string user_ = "ALICE";
  std::string group_ = "GROUP";
  bool inGroup_ = true;
  int lastId_ = 0;
};

}  // namespace
}  // namespace tarnvale

int main() {
  try {
    // The temporary console lives until the end of this statement, so its destructor has shut the
    // plug-in down before an error is printed.
    tarnvale::Console().Run();
    return 0;
  } catch (const std::exception& error) {
    tarnvale::Print(std::string(error.what()) + "\n");
    return 1;
  }
}
