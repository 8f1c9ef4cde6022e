/*
 * Takes a sect's name or introduction through approval. File marks the text as pending and appends
 * a sect:text entry to the queue of its kind; Approve changes the state, copies the text into the
 * sect's record and removes the entry. States, days and queues share one INI file, with a section
 * for each sect and one for each queue.
 */
#include "game/store/review_queue.h"

#include <algorithm>

namespace tarnvale {
namespace {

const GbkText& Pending() { return "审核中"_gbk; }
const GbkText& Approved() { return "已审核"_gbk; }

GbkText Entry(const SectId& sect, const GbkText& text) { return Format("{}:{}"_gbk, sect, text); }

}  // namespace

const GbkText& LabelOf(SectText text) {
  return text == SectText::kName ? "宗门名称"_gbk : "宗门简介"_gbk;
}

Item ReviewQueue::At(const GbkText& section, const GbkText& key) const {
  return {store_, "修仙宗门\\宗门各项审核.ini"_gbk, section, key};
}

std::vector<ReviewQueue::Request> ReviewQueue::Requests() const {
  std::vector<Request> requests;
  for (const GbkText& entry : Entries().Ids()) {
    if (!entry.Contains(":"_gbk)) continue;
    const SectId sect = entry.Split(":"_gbk).front();
    // Only the sect and its colon are cut off, so 5:a:b yields the text a:b and not just a.
    requests.push_back({sect, entry.WithoutFirst(Entry(sect, {}))});
  }
  return requests;
}

bool ReviewQueue::IsPending(const SectId& sect) const {
  return ReviewState(sect).Text() == Pending();
}

void ReviewQueue::File(const SectId& sect, const GbkText& text, const GbkText& dayKey) const {
  // This test must come before the writes below, which would themselves make the file exist. Both
  // queues are started, whichever kind is filed first.
  if (!QueueItem(kind_).FileExists()) {
    for (const SectText kind : {SectText::kName, SectText::kIntro}) IdList(QueueItem(kind)).Clear();
  }
  DayItem(sect).Set(dayKey);
  ReviewState(sect).Set(Pending());
  Entries().Append(Entry(sect, text));
}

bool ReviewQueue::Approve(const SectId& sect) const {
  if (!IsPending(sect)) return false;
  ReviewState(sect).Set(Approved());  // also when its entry is lost, so that it can ask again

  const std::vector<Request> requests = Requests();
  const auto request = std::ranges::find(requests, sect, &Request::sect);
  if (request == requests.end()) return false;
  const SectRecord record(store_, sect);
  (kind_ == SectText::kName ? record.Name() : record.Intro()).Set(request->text);
  // The entry is rebuilt from its parsed parts and has to equal the stored one, or Remove finds
  // nothing.
  Entries().Remove(Entry(sect, request->text));
  return true;
}

}  // namespace tarnvale
