#pragma once

#include "host/transactor.h"

namespace tarnvale {

struct BotEvent {
  GbkText type;
  GroupOpenId group;
  UserOpenId user;  // who did it
  GbkText interactionId;
  GbkText buttonData;
};

// Welcomes new groups and friends, records removals, and answers the bot's buttons.
// Every other event is ignored.
void HandleEvent(const BotEvent& event, const Transactor& transactor);

}  // namespace tarnvale
