#pragma once

#include <variant>
#include <vector>

#include "game/store/player_record.h"

namespace tarnvale {

struct GroupMessage {
  GroupOpenId group;
  GbkText text;
  MessageId inReplyTo;
};

struct PrivateMessage {
  UserOpenId user;
  GbkText text;
  MessageId inReplyTo;
};

struct LogLine {
  GbkText text;
};

struct InteractionAnswer {
  enum class Code { kDone = 0, kFailed = 1, kRepeated = 3 };

  GbkText interactionId;
  Code code;
};

using Outgoing = std::variant<GroupMessage, PrivateMessage, LogLine, InteractionAnswer>;

// What is to go to the host, in order, once the writes are stored and the lock is released: so a
// reply never claims what was not stored, and a slow send holds nobody else up.
using Outbox = std::vector<Outgoing>;

}  // namespace tarnvale
