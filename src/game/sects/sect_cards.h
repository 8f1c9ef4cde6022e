#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// What there is to see of sects. None of these writes anything.
void ShowOwnSect(Turn& turn);
void LookUpSect(Turn& turn);
void ShowSectManagement(Turn& turn);
void ListSects(Turn& turn);
void ListSectMembers(Turn& turn);

}  // namespace tarnvale
