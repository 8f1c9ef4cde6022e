#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// Who removed the bot from which group, newest first.
void ListKicks(Turn& turn);

}  // namespace tarnvale
