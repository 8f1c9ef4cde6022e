/*
 * Turns the time since the last use into a refusal: 45 of 60 seconds leave 15 to wait, 60 leave
 * none.
 */
#include "game/core/cooldown.h"

namespace tarnvale {

std::optional<GbkText> CooldownRefusal(const Item& lastUse, std::int64_t seconds, DateTime now) {
  const std::int64_t wait = SaturatingSubtract(seconds, SecondsSince(lastUse.Int64(), now));
  if (wait <= 0) return std::nullopt;
  return Notice("当前还在冷却中"_gbk, Format("还有{}秒"_gbk, wait));
}

}  // namespace tarnvale
