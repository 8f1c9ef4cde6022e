#pragma once

#include <cstdint>
#include <vector>

#include "game/store/player_record.h"

namespace tarnvale {

// Who plays: the host's user ids with their player ids, which run from 1 to the player count.
class PlayerRegistry {
 public:
  explicit PlayerRegistry(Transaction& store) : store_(store) {}

  // A user whose id no file can hold cannot play.
  static bool CanHold(const UserOpenId& user) { return CanHoldKey(user); }

  Item IdOf(const UserOpenId& user) const { return File("修仙ID"_gbk, user); }
  Item PlayerCount() const { return File("当前ID数"_gbk, "当前ID数"_gbk); }
  PlayerRecord Player(const UserOpenId& user) const { return {store_, IdOf(user).Text()}; }

  // Gives a user who has none the next id and a new player's items. True when the user was new.
  bool RegisterIfNew(const UserOpenId& user) const;

  // Every player's balance, player 1 first, in one pass over the file.
  std::vector<std::int64_t> Amounts(Balance balance) const;
  void AddToEveryone(Balance balance, std::int64_t amount) const;

 private:
  Item File(const GbkText& section, const GbkText& key) const {
    return {store_, "修仙ID.ini"_gbk, section, key};
  }

  Transaction& store_;
};

}  // namespace tarnvale
