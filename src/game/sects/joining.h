#pragma once

#include "game/core/turn.h"

namespace tarnvale {

// The ways into a sect: founding one, joining an open one, or applying to one that reviews.
void FoundSect(Turn& turn);
void JoinSect(Turn& turn);
void WithdrawApplication(Turn& turn);

// For officers.
void ListApplicants(Turn& turn);
void AcceptApplicant(Turn& turn);
void RejectApplicant(Turn& turn);
void WaiveJoinReview(Turn& turn);
void RequireJoinReview(Turn& turn);

}  // namespace tarnvale
