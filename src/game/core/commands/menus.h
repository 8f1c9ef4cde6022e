#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// Fixed texts, most of them longer in a group.
void ShowMainMenu(Turn& turn);
void ShowPlayerMenu(Turn& turn);
void ShowSectMenu(Turn& turn);
void ShowRankingMenu(Turn& turn);
void ShowUpdateNotes(Turn& turn);

}  // namespace tarnvale
