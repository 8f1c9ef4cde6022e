#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// For the master alone.
void AppointDeputy(Turn& turn);
void DismissDeputy(Turn& turn);
void TransferSect(Turn& turn);

}  // namespace tarnvale
