#pragma once

#include <optional>

#include "game/core/card.h"
#include "game/store/sect_record.h"

// The refusals that several sect commands share.

namespace tarnvale {

// Two wordings are in use, and each command keeps its own.
inline GbkText NotInSect() { return Notice("你还没进宗门呢"_gbk); }
inline GbkText HasNoSect() { return Notice("你还没有进宗门呢"_gbk); }

inline GbkText NotAllowed() { return Notice("你的权限不足"_gbk); }

inline std::optional<GbkText> OfficerRefusal(const PlayerRecord& player, const GbkText& noSect) {
  if (!Membership(player).InSect()) return noSect;
  if (!SectRecord::Of(player).IsOfficer(player.Id())) return NotAllowed();
  return std::nullopt;
}

inline GbkText NoSuchSect(const GbkText& hint) {
  return Card().Line("没有找到该宗门"_gbk).Line("请确认是否输入正确"_gbk).Rule().Line(hint).Rule();
}

}  // namespace tarnvale
