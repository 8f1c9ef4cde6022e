#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// The path is chosen once and for good. Asking only tells how to confirm.
void AskForEndlessPath(Turn& turn);
void AskForNormalPath(Turn& turn);
void ChooseEndlessPath(Turn& turn);
void ChooseNormalPath(Turn& turn);

}  // namespace tarnvale
