#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// The owner gives to one player, as "id:amount", or to all. A negative amount takes away, also
// more than the player has.
void GrantCultivation(Turn& turn);
void GrantSpiritStones(Turn& turn);
void GrantSpiritStonesToAll(Turn& turn);

}  // namespace tarnvale
