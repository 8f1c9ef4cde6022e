#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// The treasure pavilion: lots for spirit stones, with a jackpot that all players feed.
void DrawOnce(Turn& turn);
void DrawTenTimes(Turn& turn);
void DrawHundredTimes(Turn& turn);

// What the pavilion has put into the sender's bag.
void ShowBag(Turn& turn);

}  // namespace tarnvale
