#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// An officer asks for a new name or introduction, once a day for each.
void RequestSectName(Turn& turn);
void RequestSectIntro(Turn& turn);

// The owner lists the requests and approves them by sect. There is no refusing one.
void ListNameRequests(Turn& turn);
void ListIntroRequests(Turn& turn);
void ApproveSectName(Turn& turn);
void ApproveSectIntro(Turn& turn);

}  // namespace tarnvale
