/*
 * Parses and rewrites a log held in one item: a new entry goes in front, and older ones follow
 * while they fit.
 */
#include "game/store/kick_log.h"

#include "game/store/id_list.h"

namespace tarnvale {

std::vector<KickLog::Removal> KickLog::Removals() const {
  std::vector<Removal> removals;
  for (const GbkText& entry : log_.WholeText().Split("|"_gbk)) {
    if (!entry.Contains(":"_gbk)) continue;
    std::vector<GbkText> fields = entry.Split(":"_gbk);
    // Makes both indexes below valid, however many fields Split found.
    fields.resize(2);
    removals.push_back({fields[0], fields[1]});
  }
  return removals;
}

void KickLog::Record(const Removal& removal) const {
  GbkText log = Format("{}:{}|"_gbk, removal.user, removal.group);
  if (!CanBeListField(removal.user) || !CanBeListField(removal.group) ||
      log.Size() > Transaction::kMaxValueSize) {
    return;
  }
  for (const GbkText& older : log_.WholeText().Split("|"_gbk)) {
    // The 1 is the closing bar. Copying stops at the first entry that does not fit, so what
    // remains has no gaps.
    if (log.Size() + older.Size() + 1 > Transaction::kMaxValueSize) break;
    log += older + "|"_gbk;
  }
  log_.Set(log);
}

}  // namespace tarnvale
