/*
 * Maps sects and their players to entries in ini files. The small accessors only build an Item
 * from a file, a section and a key, with the sect's id as the section for what belongs to a sect.
 * One membership is spread over several files, so Enrol and Remove write them together and leave
 * the title, the master's id and the deputy flag to SetPosition. None of the three checks whether
 * the move is allowed.
 */
#include "game/store/sect_record.h"

#include <algorithm>

namespace tarnvale {
namespace {

const GbkText& InfoFile() { return "修仙宗门\\宗门信息.ini"_gbk; }
const GbkText& MembershipFile() { return "修仙宗门\\玩家宗门.ini"_gbk; }
const GbkText& ApplicationFile() { return "修仙宗门\\宗门申请.ini"_gbk; }

// These words are what is stored, and PositionOf compares against them. Rewording one would make
// titles already on file read as kNone.
GbkText TitleOf(SectPosition position) {
  switch (position) {
    case SectPosition::kMaster: return "宗主"_gbk;
    case SectPosition::kDeputy: return "副宗主"_gbk;
    case SectPosition::kMember: return "成员"_gbk;
    case SectPosition::kNone: break;
  }
  return {};
}

}  // namespace

Item Membership::InSectItem() const { return player_.KeyedIn(MembershipFile(), "是否有宗门"_gbk); }
Item Membership::SectItem() const { return player_.KeyedIn(MembershipFile(), "玩家宗门"_gbk); }
Item Membership::ApplyingItem() const { return player_.KeyedIn(ApplicationFile(), "申请中"_gbk); }

Item Membership::AppliedSectItem() const {
  return player_.KeyedIn(ApplicationFile(), "申请中宗门"_gbk);
}

Item Membership::SectSignedIn(const GbkText& dayKey) const {
  return player_.KeyedIn("修仙宗门\\宗门签到.ini"_gbk, dayKey);
}

Item Membership::LastCaveVisit() const {
  return player_.KeyedIn("修仙宗门\\前往宗门洞府CD.ini"_gbk, "前往宗门洞府CD"_gbk);
}

Item SectRecord::SectCount(Transaction& store) {
  return {store, InfoFile(), "宗门数"_gbk, "当前宗门数"_gbk};
}

Item SectRecord::Info(const GbkText& key) const { return {*store_, InfoFile(), id_, key}; }

Item SectRecord::Setting(const GbkText& key) const {
  return {*store_, "修仙宗门\\宗门配置.ini"_gbk, id_, key};
}

Item SectRecord::Contribution(const PlayerId& player) const {
  return {*store_, "修仙宗门\\宗门贡献.ini"_gbk, id_, player};
}

Item SectRecord::PositionItem(const PlayerId& player) const {
  return {*store_, "修仙宗门\\宗门职位.ini"_gbk, id_, player};
}

IdList SectRecord::MemberList() const {
  return IdList({*store_, "修仙宗门\\宗门成员.ini"_gbk, id_, "宗门成员"_gbk});
}

IdList SectRecord::ApplicantList() const {
  return IdList({*store_, "修仙宗门\\宗门审核.ini"_gbk, id_, "申请列表"_gbk});
}

SectRecord SectRecord::Of(const PlayerRecord& player) {
  return {player.Store(), Membership(player).Sect()};
}

void SectRecord::Found(const PlayerRecord& founder) {
  const Item count = SectCount(founder.Store());
  // With 4 sects counted, the new id is "5". Widening first keeps the sum from overflowing at the
  // top of the Int32 range.
  const SectRecord sect(founder.Store(), ToText(std::int64_t{count.Int32()} + 1));
  count.Set(sect.id_);
  sect.StoredId().Set(sect.id_);
  sect.Name().Set("修仙宗门"_gbk);
  sect.Intro().Set("暂无简介"_gbk);
  sect.Experience().Set(0);
  sect.Level().Set(1);
  // Enrol adds to the count and the list, so both must be emptied before it. The founder then
  // makes the count 1.
  sect.MemberCountItem().Set(0);
  sect.MemberList().Clear();
  sect.ApplicantList().Clear();
  sect.Enrol(founder.Id(), SectPosition::kMaster);
  Membership(founder).LastCaveVisit().Set(0);
}

// This one flag is 是 or 否 rather than 真 or 假.
bool SectRecord::IsOpen() const { return OpenJoinItem().Text() == "是"_gbk; }
void SectRecord::SetOpen(bool open) const { OpenJoinItem().Set(open ? "是"_gbk : "否"_gbk); }

std::vector<PlayerId> SectRecord::Members() const {
  // A negative count would turn into a huge size_t, so it is raised to 0 before the cast.
  return MemberList().Ids(static_cast<std::size_t>(std::max(MemberCountItem().Int32(), 0)));
}

SectPosition SectRecord::PositionOf(const PlayerId& player) const {
  const GbkText title = Title(player);
  for (const auto position :
       {SectPosition::kMaster, SectPosition::kDeputy, SectPosition::kMember}) {
    if (title == TitleOf(position)) return position;
  }
  return SectPosition::kNone;
}

// Expects a player without an open application. The sect id of an earlier one would be overwritten
// here, while that sect's list kept the player.
void SectRecord::FileApplication(const PlayerId& player) const {
  MembershipOf(player).ApplyingItem().Set(true);
  MembershipOf(player).AppliedSectItem().Set(id_);
  ApplicantList().Append(player);
}

// Does not enrol, and Enrol closes no application, so admitting an applicant takes both calls.
void SectRecord::CloseApplication(const PlayerId& player) const {
  MembershipOf(player).ApplyingItem().Set(false);
  MembershipOf(player).AppliedSectItem().Clear();
  ApplicantList().Remove(player);
}

// Must not be called for someone who is already a member, as the count would rise a second time.
void SectRecord::Enrol(const PlayerId& player, SectPosition position) const {
  MembershipOf(player).SectItem().Set(id_);
  MembershipOf(player).InSectItem().Set(true);
  MemberCountItem().Add(1);
  MemberList().Append(player);
  SetPosition(player, position);
  // Remove leaves the contribution on file, so this is where a returning member starts again from
  // 0.
  Contribution(player).Set(0);
}

// The record goes on naming a master who is removed, so a master has to hand over through Transfer
// first.
void SectRecord::Remove(const PlayerId& member) const {
  MembershipOf(member).SectItem().Clear();
  MembershipOf(member).InSectItem().Clear();
  MemberCountItem().Add(-1);
  MemberList().Remove(member);
  SetPosition(member, SectPosition::kNone);
}

// The order matters if both are the same player, who then ends as master and not as a plain
// member.
void SectRecord::Transfer(const PlayerId& master, const PlayerId& successor) const {
  SetPosition(master, SectPosition::kMember);
  SetPosition(successor, SectPosition::kMaster);
}

void SectRecord::SetPosition(const PlayerId& player, SectPosition position) const {
  // This reads the old title, so it must run before the title is written or deleted below. A
  // deputy who becomes master clears the flag here, and one who is appointed again has it set back
  // by the next line.
  if (PositionOf(player) == SectPosition::kDeputy) HasDeputyItem().Set(false);
  if (position == SectPosition::kDeputy) HasDeputyItem().Set(true);
  if (position == SectPosition::kMaster) MasterItem().Set(player);
  if (position == SectPosition::kNone) return PositionItem(player).Delete();
  PositionItem(player).Set(TitleOf(position));
}

}  // namespace tarnvale
