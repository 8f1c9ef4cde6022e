/*
 * Hands out player ids in sequence and handles one balance of all players in bulk. The stored
 * player count ties these together: registration raises it, and Amounts takes it as the length of
 * its result. AddToEveryone works on what Amounts returns and writes all the sums in one edit.
 */
#include "game/store/player_registry.h"

#include <algorithm>
#include <charconv>

namespace tarnvale {
namespace {

// The number of a key that is written as ids are; else 0.
std::size_t PlayerNumber(std::string_view key) {
  std::size_t number = 0;
  const char* end = key.data() + key.size();
  // The whole key must be digits without a leading zero: 12 gives 12, but 07 and 12a give 0. An
  // empty or overflowing key leaves number at 0.
  return std::from_chars(key.data(), end, number).ptr == end && !key.starts_with('0') ? number : 0;
}

}  // namespace

bool PlayerRegistry::RegisterIfNew(const UserOpenId& user) const {
  if (IdOf(user).Int32() >= 1) return false;
  const PlayerRecord player(store_, ToText(std::int64_t{PlayerCount().Int32()} + 1));
  IdOf(user).Set(player.Id());
  PlayerCount().Set(player.Id());
  // The explicit 0 matters: PlayerRecord::Exists takes an empty cultivation to mean that there is
  // no such player.
  player.Cultivation().Set(0);
  player.SpiritStones().Set(0);
  player.LastCultivate().Set(0);
  return true;
}

std::vector<std::int64_t> PlayerRegistry::Amounts(Balance balance) const {
  const auto count = static_cast<std::size_t>(std::max(PlayerCount().Int32(), 0));
  std::vector<std::int64_t> amounts(count);
  std::vector<bool> seen(count);
  const auto [file, section] = LedgerOf(balance);
  store_.ForEachLine(file, section, [&](const IniLine& line) {
    const std::size_t number = PlayerNumber(line.name);
    // The first line for a player wins. A player without a line keeps 0.
    if (number < 1 || number > count || seen[number - 1]) return;
    seen[number - 1] = true;
    amounts[number - 1] = ToInt64(line.Value());
  });
  return amounts;
}

void PlayerRegistry::AddToEveryone(Balance balance, std::int64_t amount) const {
  const std::vector<std::int64_t> amounts = Amounts(balance);
  std::vector<IniItem> items;
  items.reserve(amounts.size());
  for (const std::int64_t old : amounts) {
    // The size is still that before this entry, so the first amount goes to player 1.
    items.push_back({ToText(items.size() + 1), ToText(SaturatingAdd(old, amount))});
  }
  const auto [file, section] = LedgerOf(balance);
  store_.WriteAll(file, section, items);
}

}  // namespace tarnvale
