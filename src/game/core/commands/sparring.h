#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// Challenges another player. The chance to win is the challenger's share of their cultivation.
void Spar(Turn& turn);

}  // namespace tarnvale
