#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// Anyone but the master may leave. Asking only tells how to confirm.
void AskToLeaveSect(Turn& turn);
void LeaveSect(Turn& turn);

// An officer removes a member of lower rank.
void KickSectMember(Turn& turn);

}  // namespace tarnvale
