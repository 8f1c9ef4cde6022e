/*
 * Builds the parts that player cards share. A full card begins with StartPlayerCard, takes the
 * command's own lines, and is closed by FinishPlayerCard, which adds the sect and the gender;
 * IdCard gives the head alone with a rule under it.
 */
#include "game/core/player_card.h"

#include "game/core/cultivation_path.h"
#include "game/store/sect_record.h"

namespace tarnvale {
namespace {

Card Headed(const PlayerRecord& player, int width) {
  return Card(width).Bare("ID：{}"_gbk, player.Id());
}

}  // namespace

GbkText RealmText(const PlayerRecord& player) {
  const GbkText realm = player.Realm().Text();
  if (realm.Empty()) return "无"_gbk;
  const CultivationPath endless = CultivationPath::Endless();
  // Asked before the table is used, because endless layers have no slot there: 1007 would get an
  // empty name instead of layer 7.
  if (endless.IsPathOf(player)) return endless.RealmName(ToInt64(realm));
  return realm == "0"_gbk ? "无"_gbk : RealmTable::Name(ToInt64(realm));
}

Card StartPlayerCard(const PlayerRecord& player) { return Headed(player, 11); }

GbkText FinishPlayerCard(Card card, const PlayerRecord& player) {
  card.Rule().Bare("【宗门信息】"_gbk);
  const SectRecord sect = SectRecord::Of(player);
  if (sect.Id().Empty()) {
    card.Line("宗门：无"_gbk);
  } else {
    card.Line("宗门ID：{}"_gbk, sect.Id()).Line("宗门：{}"_gbk, sect.Name());
  }
  const GbkText gender = player.Gender().Text();
  return card.Rule().Line("性别：{}"_gbk, gender.Empty() ? "未设置"_gbk : gender).Rule();
}

Card IdCard(const PlayerRecord& player, int width) { return Headed(player, width).Rule(); }

}  // namespace tarnvale
