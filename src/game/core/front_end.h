#pragma once

#include "game/core/outbox.h"

namespace tarnvale {

enum class Chat { kGroup, kPrivate };

// In a group a reply starts with a line break, which sets its frame apart from the mention that
// the host puts in front. A few replies go without it.
enum class Lead { kLineBreak, kNone };

// Where a message came from, and so where its replies go.
struct FrontEnd {
  Chat chat;
  GroupOpenId group;  // empty in the private chat
  UserOpenId user;
  MessageId message;

  Outgoing Reply(const GbkText& text, Lead lead = Lead::kLineBreak) const {
    if (chat == Chat::kPrivate) return PrivateMessage{user, text, message};
    return GroupMessage{group, lead == Lead::kLineBreak ? "\r\n"_gbk + text : text, message};
  }
};

inline FrontEnd GroupFrontEnd(const GroupOpenId& group, const UserOpenId& user,
                              const MessageId& message) {
  return {Chat::kGroup, group, user, message};
}

inline FrontEnd PrivateFrontEnd(const UserOpenId& user, const MessageId& message) {
  return {Chat::kPrivate, {}, user, message};
}

}  // namespace tarnvale
