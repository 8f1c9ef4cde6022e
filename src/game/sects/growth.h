#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// Members earn for themselves and for the sect: once a day, and every half hour in its cave.
void SignInToSect(Turn& turn);
void VisitSectCave(Turn& turn);

// Ten spirit stones make one point of the sect's experience.
void OfferToSect(Turn& turn);

// An officer raises the sect by one level once its experience allows.
void UpgradeSect(Turn& turn);

}  // namespace tarnvale
