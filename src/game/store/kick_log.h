#pragma once

#include <vector>

#include "game/store/player_record.h"

namespace tarnvale {

// Who removed the bot from which group, stored as "user:group|" entries with the newest first.
class KickLog {
 public:
  struct Removal {
    UserOpenId user;
    GroupOpenId group;
  };

  explicit KickLog(Transaction& store)
      : log_(store, "谁踢我.log"_gbk, "被踢群"_gbk, "谁踢我"_gbk) {}

  std::vector<Removal> Removals() const;

  // Drops the oldest entries to stay within what one read returns. Ids that would break the
  // format are not recorded.
  void Record(const Removal& removal) const;

 private:
  Item log_;
};

}  // namespace tarnvale
