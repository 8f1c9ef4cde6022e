/*
 * Takes a chat message from its text to the command it names. HandleMessage registers the sender
 * first, so a command always finds a player record, and then tries the commands in order. The one
 * that matches gets a Turn with the rest of the text and a random source seeded for this sender
 * and second.
 */
#include "game/core/dispatch.h"

#include "game/store/player_registry.h"
#include "support/date_time.h"
#include "support/text_utilities.h"

namespace tarnvale {
namespace {

GbkText WithoutSpaces(const GbkText& text) { return text.Without(" "_gbk).Without("　"_gbk); }

// The id's first three digits keep apart two players who write in the same second.
std::int64_t MessageSeed(const UserOpenId& user, DateTime now) {
  // The same user writing twice within one second gets the same seed, and so the same draws.
  return ToInt64(UnixSecondsText(now)) + ToInt64(DigitsOnly(user).Truncated(3));
}

}  // namespace

std::optional<GbkText> Command::ArgumentIn(const GbkText& text, Chat chat) const {
  if (chats == (chat == Chat::kGroup ? Chats::kPrivateOnly : Chats::kGroupOnly)) {
    return std::nullopt;
  }
  for (const GbkText& word : words) {
    // On kEquals the argument is empty but present, which sets a match apart from no match.
    if (match == Match::kEquals ? text == word : text.StartsWith(word)) {
      return text.WithoutFirst(word);
    }
  }
  return std::nullopt;
}

PlayerRecord RegisterSender(const FrontEnd& from, Lead lead, Transaction& store, Outbox& outbox) {
  const PlayerRegistry registry(store);
  if (registry.RegisterIfNew(from.user)) {
    outbox.push_back(from.Reply(Card::Titled(13, "正在初始化您的个人信息"_gbk), lead));
  }
  return registry.Player(from.user);
}

void HandleMessage(std::span<const Command> commands, const FrontEnd& from, const GbkText& text,
                   DateTime now, Transaction& store, Outbox& outbox) {
  if (!PlayerRegistry::CanHold(from.user)) return;
  const PlayerRecord sender = RegisterSender(from, Lead::kLineBreak, store, outbox);

  // The words are compared with a text that has lost its spaces, so a word containing one could
  // not match.
  const GbkText compact = WithoutSpaces(text);
  // The first match ends the search, even if its gate keeps it silent. A kStartsWith word that
  // also begins another command's word must therefore come later in the list.
  for (const Command& command : commands) {
    const std::optional<GbkText> argument = command.ArgumentIn(compact, from.chat);
    if (!argument) continue;
    Turn turn{store, outbox, from, now, sender, *argument, Random(MessageSeed(from.user, now))};
    if (command.gate == Command::Gate::kAnyone || turn.FromOwner()) command.run(turn);
    return;
  }
}

}  // namespace tarnvale
