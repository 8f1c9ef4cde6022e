/*
 * Builds the cards that show sects and their members. AddIdentity and AddOverview append shared
 * blocks to a card that the command has begun, and the command finishes it. The views of one's own
 * sect check membership first, while LookUpSect and ListSects reach sects by id.
 */
#include "game/sects/sect_cards.h"

#include <algorithm>

#include "game/core/player_card.h"
#include "game/sects/refusals.h"
#include "game/sects/sect_levels.h"

namespace tarnvale {
namespace {

constexpr int kCardWidth = 14;
constexpr int kMaxSectsListed = 30;

GbkText Size(const SectRecord& sect) {
  return Format("{}/{}"_gbk, sect.MemberCount(), SectRecord::kMaxMembers);
}

GbkText Progress(const SectRecord& sect) {
  const SectLevel& level = SectLevelTables::Of(sect);
  // The top row's threshold is 0 and would make a senseless fraction. Below the top, the first
  // number is the sect's total and does not restart with a level: a sect that rises to level 2
  // with 10000 shows 10000/20000.
  if (level.number == SectLevelTables::kTop) return "已满级"_gbk;
  return Format("{}/{}"_gbk, sect.Experience(), level.experienceToRise);
}

void AddIdentity(Card& card, const SectRecord& sect) {
  card.Line("宗门ID：{}"_gbk, sect.StoredId()).Line("宗门：{}"_gbk, sect.Name());
  card.Line("宗门简介：{}"_gbk, sect.Intro()).Rule();
}

// Ends without a rule, so that ShowOwnSect can put the sender's title and contribution in the same
// block; LookUpSect closes it at once.
void AddOverview(Card& card, const SectRecord& sect) {
  AddIdentity(card, sect);
  // The level appears as stored, while Progress works with the one clamped to the table.
  card.Line("等级：{}"_gbk, sect.Level()).Line("宗门人数：{}"_gbk, Size(sect));
  card.Line("宗门经验：{}"_gbk, Progress(sect)).Rule();
  card.Line("宗主ID：{}"_gbk, sect.MasterId());
}

}  // namespace

void ShowOwnSect(Turn& turn) {
  if (!Membership(turn.sender).InSect()) return turn.Reply(HasNoSect());

  const PlayerId& id = turn.sender.Id();
  const SectRecord sect = SectRecord::Of(turn.sender);
  Card card = IdCard(turn.sender, kCardWidth);
  AddOverview(card, sect);
  turn.Reply(
      card.Line("职位：{}"_gbk, sect.Title(id)).Line("贡献：{}"_gbk, sect.Contribution(id)).Rule());
}

void LookUpSect(Turn& turn) {
  const SectRecord sect(turn.store, turn.argument);
  // The id is whatever was typed, so this has to precede any use of the record.
  if (!sect.Exists()) return turn.Reply(NoSuchSect("例如：查询宗门 1"_gbk));

  Card card(kCardWidth);
  AddOverview(card, sect);
  turn.Reply(card.Rule());
}

void ShowSectManagement(Turn& turn) {
  if (!Membership(turn.sender).InSect()) return turn.Reply(HasNoSect(), Lead::kNone);

  const SectRecord sect = SectRecord::Of(turn.sender);
  Card card(kCardWidth);
  AddIdentity(card, sect);
  card.Line("宗门人数：{}"_gbk, Size(sect)).Line("宗门经验：{}"_gbk, Progress(sect));
  card.Line("宗门等级：{}"_gbk, sect.Level()).Rule();
  turn.Reply(card.Line("宗门无需审核：{}"_gbk, sect.IsOpen() ? "是"_gbk : "否"_gbk).Rule());
}

void ListSects(Turn& turn) {
  Card card = Card::Titled(13, Format("宗门列表【最多显示{}个】"_gbk, kMaxSectsListed));
  // Relies on sects being numbered from 1 without gaps, so that the count is also the last id.
  // With 45 sects the card shows 1 to 30; with a count of 0 it keeps just its title.
  const int count = std::min(SectRecord::SectCount(turn.store).Int32(), kMaxSectsListed);
  for (int id = 1; id <= count; ++id) {
    const SectRecord sect(turn.store, ToText(id));
    if (sect.IsOpen()) card.Bare("【无需审核】"_gbk);
    card.Line("宗门ID：{}"_gbk, sect.StoredId()).Line("宗门：{}"_gbk, sect.Name());
    card.Line("宗主ID：{}"_gbk, sect.MasterId()).Line("等级：{}"_gbk, sect.Level());
    card.Line("人数：{}"_gbk, Size(sect)).Line("宗门简介："_gbk).Line(sect.Intro().Text()).Rule();
  }
  turn.Reply(card);
}

void ListSectMembers(Turn& turn) {
  if (!Membership(turn.sender).InSect()) return turn.Reply(NotInSect());

  const SectRecord sect = SectRecord::Of(turn.sender);
  Card card = Card::Titled(12, "宗门成员列表"_gbk);
  for (const PlayerId& id : sect.Members()) {
    // Runs once for each member listed, with the same count each time. These lines enter the
    // outbox ahead of the card, which is added after the loop.
    if (turn.InGroup()) turn.Log(ToText(ToInt32(sect.MemberCount())));
    card.Bare("ID：{}"_gbk, id).Line("宗门职位：{}"_gbk, sect.Title(id));
    card.Line("修为：{}"_gbk, PlayerRecord(turn.store, id).Cultivation()).Rule();
  }
  turn.Reply(card);
}

}  // namespace tarnvale
