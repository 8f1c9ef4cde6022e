#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// Seclusion pays by the hour on leaving. Asking only tells what to send and what it would pay.
void AskToEnterSeclusion(Turn& turn);
void AskToLeaveSeclusion(Turn& turn);
void EnterSeclusion(Turn& turn);
void LeaveSeclusion(Turn& turn);

}  // namespace tarnvale
