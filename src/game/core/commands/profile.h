#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// The host's ids of the chat and of the sender.
void ShowIds(Turn& turn);

void ShowOwnCard(Turn& turn);
void LookUpPlayer(Turn& turn);

// Once and for good.
void SetGender(Turn& turn);

}  // namespace tarnvale
