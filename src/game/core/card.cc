/*
 * Heads titled cards and draws the rules that frame them, one stroke character per unit of width.
 */
#include "game/core/card.h"

namespace tarnvale {

Card Card::Titled(int width, const GbkText& title) {
  return Card(width, Stroke::kHeavy).Line(title).HeavyRule();
}

// The constructor calls this while text_ is still being made, so it may read width_ but not text_.
GbkText Card::RuleText(Stroke stroke) const {
  GbkText rule;
  for (int i = 0; i < width_; ++i) rule += stroke == Stroke::kLight ? "─"_gbk : "━"_gbk;
  return rule;
}

}  // namespace tarnvale
