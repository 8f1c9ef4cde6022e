#pragma once

#include <vector>

#include "game/store/id_list.h"
#include "game/store/sect_record.h"

namespace tarnvale {

// The two texts of a sect that change only with the owner's approval.
enum class SectText { kName, kIntro };

// "宗门名称" or "宗门简介".
const GbkText& LabelOf(SectText text);

// The requests for one of those texts that wait for the owner. A sect has one entry exactly while
// its review state is pending.
class ReviewQueue {
 public:
  struct Request {
    SectId sect;
    GbkText text;
  };

  ReviewQueue(Transaction& store, SectText kind) : store_(store), kind_(kind) {}

  // Oldest first.
  std::vector<Request> Requests() const;
  bool IsPending(const SectId& sect) const;
  // The day of the sect's last request.
  GbkText RequestDay(const SectId& sect) const { return DayItem(sect).Text(); }

  // The text must pass CanBeListField.
  void File(const SectId& sect, const GbkText& text, const GbkText& dayKey) const;

  // Gives the sect the text that it asked for. False when it has no request waiting.
  bool Approve(const SectId& sect) const;

 private:
  Item At(const GbkText& section, const GbkText& key) const;
  Item QueueItem(SectText kind) const { return At(LabelOf(kind), "申请列表"_gbk); }
  IdList Entries() const { return IdList(QueueItem(kind_)); }
  Item ReviewState(const SectId& sect) const { return At(sect, LabelOf(kind_)); }
  Item DayItem(const SectId& sect) const { return At(sect, LabelOf(kind_) + "时间"_gbk); }

  Transaction& store_;
  SectText kind_;
};

}  // namespace tarnvale
