#pragma once

#include "game/core/card.h"
#include "game/store/player_record.h"

namespace tarnvale {

// "无", a realm's name, or an endless layer.
GbkText RealmText(const PlayerRecord& player);

// A player's card is its head, the command's own lines, and then the sect and the gender.
Card StartPlayerCard(const PlayerRecord& player);
GbkText FinishPlayerCard(Card card, const PlayerRecord& player);

// The player's id between two rules, to head a card about something else.
Card IdCard(const PlayerRecord& player, int width = Card::kUsualWidth);

}  // namespace tarnvale
