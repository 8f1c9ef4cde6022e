/*
 * Takes a player through the tribulations and, at the last one, onto a ladder. FaceTribulation
 * asks TribulationRefusal first, then rolls, and either moves the realm on or takes some
 * cultivation. At the last tribulation the player must have stored a ladder through Choose before
 * another attempt is let through, because NextRealm reads that choice to pick the slot.
 */
#include "game/core/commands/tribulation.h"

#include "game/core/cultivation_path.h"
#include "game/core/player_card.h"

namespace tarnvale {
namespace {

using AscensionPath = GbkText;
// These texts are stored in the record as well as shown. NextRealm takes everything but the
// immortal one for the demon ladder, so a changed spelling would send players with the old text
// there.
const AscensionPath& Immortal() { return "羽化升仙"_gbk; }
const AscensionPath& Demon() { return "坠入魔道"_gbk; }

std::optional<GbkText> TribulationRefusal(const PlayerRecord& player) {
  if (!player.PathChosen().IsTrue()) return Notice("你还没选择修炼方向呢"_gbk);
  if (CultivationPath::Endless().IsPathOf(player)) {
    return Notice("你是无限练气哦~"_gbk, "无限练气是不能渡劫的哦"_gbk);
  }
  const Realm realm = player.Realm().Int64();
  if (realm < kFirstTribulation) {
    return Notice("你的修仙境界还不够，无法渡劫"_gbk, "需要达到渡劫期才可渡劫"_gbk);
  }
  if (realm > kLastTribulation) return Notice("怎么，还想再被雷劈一次"_gbk);
  if (realm == kLastTribulation && !player.AscensionChosen().IsTrue()) {
    Card card;
    card.Line("请先选择羽化升仙"_gbk).Line("还是坠入魔道"_gbk).Rule();
    return card.Line("指令【选择羽化升仙】"_gbk).Line("指令【选择坠入魔道】"_gbk).Rule();
  }
  // From the last tribulation this measures against slot 53 whichever ladder was chosen. That
  // works because slot 200, the first of the demon ladder, needs the same 225000.
  const std::int64_t shortfall = CultivationPath::Normal().Shortfall(player);
  if (shortfall > 0) {
    Card card = IdCard(player);
    return card.Line("你的修为不足，无法渡劫"_gbk).Bare("还需要{}点修为"_gbk, shortfall).Rule();
  }
  return std::nullopt;
}

Realm NextRealm(const PlayerRecord& player) {
  const Realm realm = player.Realm().Int64();
  if (realm < kLastTribulation) return realm + 1;
  return player.AscensionPath().Text() == Immortal() ? kFirstImmortal : kFirstDemon;
}

std::optional<GbkText> ChoiceRefusal(const PlayerRecord& player) {
  if (player.Realm().Int64() != kLastTribulation) return Notice("选择失败，当前境界不足"_gbk);
  if (player.AscensionChosen().IsTrue()) {
    return Notice(Format("你已选择【{}】"_gbk, player.AscensionPath()), "无法再次选择"_gbk);
  }
  return std::nullopt;
}

void Ask(Turn& turn, const AscensionPath& path) {
  if (const auto refusal = ChoiceRefusal(turn.sender)) return turn.Reply(*refusal);
  turn.Reply(Notice(13, "请确认选择"_gbk + path, Format("指令【确认选择{}】"_gbk, path)));
}

void Choose(Turn& turn, const AscensionPath& path) {
  // The confirming command can be sent without asking first, so the conditions are checked here
  // too; otherwise a second choice would overwrite the first.
  if (const auto refusal = ChoiceRefusal(turn.sender)) return turn.Reply(*refusal);
  turn.sender.AscensionChosen().Set(true);
  turn.sender.AscensionPath().Set(path);
  turn.Reply(Notice(11, "选择成功，可前往渡劫"_gbk));
}

}  // namespace

void FaceTribulation(Turn& turn) {
  const PlayerRecord& player = turn.sender;
  if (const auto refusal = TribulationRefusal(player)) return turn.Reply(*refusal);
  turn.Reply(Notice("正在渡劫中..."_gbk, "渡劫概率：未知"_gbk));

  const int strength = turn.random.Between(1, 100);
  const int lightning = turn.random.Between(1, 100);
  Card card = IdCard(player);
  // A tie goes to the player: of the 10000 possible pairs of rolls, 5050 succeed.
  if (strength >= lightning) {
    player.Realm().Set(NextRealm(player));
    card.Line("恭喜，渡劫成功"_gbk);
  } else {
    const int loss = turn.random.Between(1, 300);
    // A loss can bar the next attempt, since the need is checked each time: a player at realm 41
    // with exactly 170000 falls short after losing 1.
    player.Cultivation().Add(-loss);
    card.Line("渡劫失败"_gbk).Line("修为-{}"_gbk, loss);
  }
  // The realm is read again here because a success has just changed it.
  turn.Reply(card.Line("当前境界：{}"_gbk, RealmTable::Name(player.Realm().Int64())).Rule());
}

void AskForImmortalLadder(Turn& turn) { Ask(turn, Immortal()); }
void AskForDemonLadder(Turn& turn) { Ask(turn, Demon()); }
void ChooseImmortalLadder(Turn& turn) { Choose(turn, Immortal()); }
void ChooseDemonLadder(Turn& turn) { Choose(turn, Demon()); }

}  // namespace tarnvale
