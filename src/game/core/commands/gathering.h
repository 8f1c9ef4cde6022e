#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// A random gain every five minutes; the owner need not wait.
void Cultivate(Turn& turn);
void Mine(Turn& turn);

}  // namespace tarnvale
