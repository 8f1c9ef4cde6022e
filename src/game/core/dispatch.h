#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/core/turn.h"

namespace tarnvale {

struct Command {
  enum class Match { kEquals, kStartsWith };
  enum class Gate { kAnyone, kOwnerOnly };  // anyone else gets no reply
  enum class Chats { kBoth, kGroupOnly, kPrivateOnly };

  std::vector<GbkText> words;
  void (*run)(Turn&);
  Match match = Match::kEquals;
  Gate gate = Gate::kAnyone;
  Chats chats = Chats::kBoth;

  // What follows the word, when the text is this command in this chat.
  std::optional<GbkText> ArgumentIn(const GbkText& text, Chat chat) const;
};

// Handles one chat message: registers a new sender, then runs the command that the text names, if
// it names one. Spaces in the text do not count.
void HandleMessage(std::span<const Command> commands, const FrontEnd& from, const GbkText& text,
                   DateTime now, Transaction& store, Outbox& outbox);

// Registers the user unless they have a player id already, and tells them so.
PlayerRecord RegisterSender(const FrontEnd& from, Lead lead, Transaction& store, Outbox& outbox);

}  // namespace tarnvale
