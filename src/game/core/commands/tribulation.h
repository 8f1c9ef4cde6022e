#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// The only way through the twelve tribulation realms and onto a ladder.
void FaceTribulation(Turn& turn);

// At the last of them the ladder is chosen, once and for good. Asking only tells how to confirm.
void AskForImmortalLadder(Turn& turn);
void AskForDemonLadder(Turn& turn);
void ChooseImmortalLadder(Turn& turn);
void ChooseDemonLadder(Turn& turn);

}  // namespace tarnvale
