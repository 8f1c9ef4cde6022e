#pragma once

#include "game/core/card.h"
#include "game/core/front_end.h"
#include "game/core/outbox.h"
#include "game/core/stamps.h"
#include "game/store/player_record.h"
#include "game/store/settings.h"
#include "platform/clock.h"
#include "support/random.h"

namespace tarnvale {

// All that a command gets. It knows no file name, no host and no lock.
struct Turn {
  Transaction& store;
  Outbox& outbox;
  const FrontEnd& from;
  const DateTime now;  // one reading of the clock for the whole message
  const PlayerRecord sender;
  const GbkText argument;  // what followed the command's word
  Random random;

  bool InGroup() const { return from.chat == Chat::kGroup; }
  GbkText Today() const { return DayKey(now); }
  // The player whom the argument names, who may not exist.
  PlayerRecord Target() const { return {store, argument}; }

  // A sender's id is never empty, so an unset owner matches nobody.
  bool FromOwner() const { return Settings(store).OwnerUserId().Text() == from.user; }

  void Reply(const GbkText& text, Lead lead = Lead::kLineBreak) {
    outbox.push_back(from.Reply(text, lead));
  }
  void Log(const GbkText& line) { outbox.emplace_back(LogLine{line}); }
};

}  // namespace tarnvale
