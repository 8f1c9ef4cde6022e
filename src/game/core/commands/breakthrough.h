#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// One attempt to rise a realm or a layer. A failure costs cultivation; a success spends none.
void BreakThrough(Turn& turn);

// Attempts until the cultivation or the ladder runs out, then one summary.
void BreakThroughRepeatedly(Turn& turn);

}  // namespace tarnvale
