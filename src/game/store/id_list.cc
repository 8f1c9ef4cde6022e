/*
 * Edits a bar-delimited list as one text, reading the whole item and writing it back on each
 * change.
 */
#include "game/store/id_list.h"

#include <algorithm>

namespace tarnvale {

std::vector<GbkText> IdList::Ids(std::size_t count) const {
  return item_.WholeText().WithoutFirst("|"_gbk).Split("|"_gbk, count);
}

bool IdList::Contains(const GbkText& id) const {
  const std::vector<GbkText> ids = Ids();
  return std::ranges::find(ids, id) != ids.end();
}

void IdList::Clear() const { item_.Set("|"_gbk); }

void IdList::Append(const GbkText& id) const {
  const GbkText list = item_.WholeText();
  // The leading bar gives the first entry a delimiter on both sides, which Remove relies on.
  item_.Set((list.Empty() ? "|"_gbk : list) + id + "|"_gbk);
}

void IdList::Remove(const GbkText& id, std::size_t count) const {
  const GbkText list = item_.WholeText();
  // With both bars, 7 does not match inside 17. Taking 7 out of |3|7|12| turns |7| into | and
  // leaves |3|12|.
  const GbkText entry = Format("|{}|"_gbk, id);
  if (list.Contains(entry)) item_.Set(list.Replace(entry, "|"_gbk, count));
}

bool CanBeListField(const GbkText& text) {
  return text.IsPrintable() && !text.Contains("|"_gbk) && !text.Contains(":"_gbk);
}

}  // namespace tarnvale
