#pragma once

#include <optional>

#include "game/core/turn.h"

namespace tarnvale {

// Once a day; the owner at will.
void SignIn(Turn& turn);

// Pays the one-time compensation and gives the card that says so; nothing if it was claimed before.
// The command and the bot's button share it.
std::optional<GbkText> ClaimCompensation(const PlayerRecord& player);
void ClaimCompensationInChat(Turn& turn);

}  // namespace tarnvale
