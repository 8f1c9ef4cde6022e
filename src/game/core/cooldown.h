#pragma once

#include <cstdint>
#include <optional>

#include "game/core/turn.h"

namespace tarnvale {

// The refusal to send while fewer than `seconds` have passed since the stamp in `lastUse`.
std::optional<GbkText> CooldownRefusal(const Item& lastUse, std::int64_t seconds, DateTime now);

}  // namespace tarnvale
