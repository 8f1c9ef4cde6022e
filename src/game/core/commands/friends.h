/*
 * Handlers that ask for, answer and list friendships between two players.
 */
#pragma once

#include "game/core/turn.h"

namespace tarnvale {

void RequestFriend(Turn& turn);
void ListFriendRequests(Turn& turn);
void AcceptFriend(Turn& turn);
void RefuseFriend(Turn& turn);
void ListFriends(Turn& turn);

}  // namespace tarnvale
