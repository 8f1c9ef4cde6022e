#pragma once

#include <span>

#include "game/core/dispatch.h"

namespace tarnvale {

// Every command of both chats. No text matches two rows, so their order does not matter.
std::span<const Command> CommandTable();

}  // namespace tarnvale
