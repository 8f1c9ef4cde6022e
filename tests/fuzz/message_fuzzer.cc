// Any bytes as texts and ids: no message fails, the sect files agree with each other, and every
// file is well formed and says to a fresh reader what it says to the running game.

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/require.h"
#include "game/command_table.h"
#include "harness/sect_invariants.h"
#include "harness/world.h"
#include "support/ini/ini_encoding.h"

namespace tarnvale {
namespace {

const std::vector<std::string> kUsers = {"A", "B", "C", "D"};

// The text ends at the first zero byte, so it never holds one.
GbkText AnyText(FuzzedDataProvider& input) {
  return GbkText::FromCString(input.ConsumeRandomLengthString(40).c_str());
}

// The range includes its upper end, which stands for a text of any kind: with four users, 0 to 3
// pick a user and 4 picks AnyText.
GbkText SomeUser(FuzzedDataProvider& input) {
  const auto choice = input.ConsumeIntegralInRange<std::size_t>(0, kUsers.size());
  return choice < kUsers.size() ? GbkText(kUsers[choice]) : AnyText(input);
}

// Random bytes would hardly ever spell a command, so the first word of a real one is used. A
// kEquals command gets nothing appended, as it would no longer match. The others get any text or a
// number from 1 to 4, which can be the id of one of kUsers.
GbkText SomeText(FuzzedDataProvider& input) {
  const auto choice = input.ConsumeIntegralInRange<std::size_t>(0, CommandTable().size());
  if (choice == CommandTable().size()) return AnyText(input);
  const Command& command = CommandTable()[choice];
  if (command.match == Command::Match::kEquals) return command.words.front();
  return command.words.front() +
         (input.ConsumeBool() ? AnyText(input) : ToText(input.ConsumeIntegralInRange(1, 4)));
}

// Seven of the ten choices send a group message. The minutes are signed 16-bit, so the clock may
// also go back, by up to 32768 minutes or nearly 23 days.
void Step(World& world, FuzzedDataProvider& input) {
  const GbkText user = SomeUser(input);
  switch (input.ConsumeIntegralInRange(0, 9)) {
    case 0: return world.clock.Advance(std::chrono::minutes(input.ConsumeIntegral<std::int16_t>()));
    case 1:
      return world.plugin->EventHandler({"GROUP_DEL_ROBOT"_gbk, AnyText(input), user, {}, {}});
    case 2: return world.plugin->FriendCommandHandler(user, {}, SomeText(input));
    default: return world.plugin->GroupCommandHandler({}, user, {}, SomeText(input));
  }
}

// Asks as A, the owner, for lists that draw on many files, and gathers all that is sent in reply,
// so that two states of the game can be compared.
Calls Survey(World& world) {
  Calls all;
  for (const char* text :
       {"修为榜", "灵石榜", "宗门列表", "宗门简介审核", "宗门审核", "宗门成员", "谁踢我"}) {
    for (const HostCall& call : world.InPrivate("A", text)) all.push_back(call);
  }
  return all;
}

}  // namespace

// Starts with four registered players, a sect of A's and B's application to it, so that even a
// short input reaches the sect commands.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  World world;
  world.SetOwner("A");
  for (const std::string& user : kUsers) world.InGroup(user, "领取补偿");
  world.Ask("A", "创建宗门");
  world.Ask("B", "加入宗门1");

  FuzzedDataProvider input(data, size);
  for (int step = 0; step < 40 && input.remaining_bytes() > 0; ++step) Step(world, input);

  // Step calls the handlers directly, so what they sent is still waiting here. A log line that
  // opens with this bracket reports a failure.
  for (const HostCall& call : world.host.Take()) {
    Require(call.function != "输出日志" || !call.arguments[0].starts_with("『"),
            "a message failed");
  }
  CheckSectInvariants(world.files);
  for (const auto& [name, bytes] : world.files.All()) {
    world.files.Parse(name);
    Require(!IsSavedAsUnicode(bytes), "the game would not read its own file");
  }
  // The first survey must come before the restart: it shows what the running game believes, the
  // second what a new start reads from the files.
  const Calls running = Survey(world);
  world.Restart();
  Require(Survey(world) == running, "the files say something else than the game");
  return 0;
}

}  // namespace tarnvale
