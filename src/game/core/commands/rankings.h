#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// How many play, and on which path.
void CountPlayers(Turn& turn);

// The first 10 in a group, the first 100 in private; of equals the earlier player leads.
void RankByCultivation(Turn& turn);
void RankBySpiritStones(Turn& turn);

}  // namespace tarnvale
