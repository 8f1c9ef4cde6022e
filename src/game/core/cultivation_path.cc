/*
 * Answers for both paths what a realm is called and what the next step takes: the normal path
 * looks it up in the realm table, the endless one computes it from the layer.
 */
#include "game/core/cultivation_path.h"

namespace tarnvale {
namespace {

constexpr std::int64_t kNeedPerLayer = 3000;
constexpr BreakthroughOdds kLayerOdds = {.percent = 60, .loss = 300};

std::int64_t LayerOf(Realm realm) { return SaturatingSubtract(realm, kEndlessBase); }

}  // namespace

GbkText CultivationPath::RealmName(Realm realm) const {
  return endless_ ? Format("练气{}层"_gbk, LayerOf(realm)) : RealmTable::Name(realm);
}

CultivationPath::Step CultivationPath::StepFrom(Realm realm) const {
  const Realm next = SaturatingAdd(realm, 1);
  // From 1004 the next realm is 1005, layer 5, which needs 5 * 3000 = 15000. The odds are the same
  // at every layer.
  if (endless_) return {SaturatingMultiply(LayerOf(next), kNeedPerLayer), kLayerOdds};
  return {RealmTable::Need(next), BreakthroughOdds::ToReach(next)};
}

std::int64_t CultivationPath::Shortfall(const PlayerRecord& player) const {
  return SaturatingSubtract(StepFrom(player.Realm().Int64()).need, player.Cultivation().Int64());
}

}  // namespace tarnvale
