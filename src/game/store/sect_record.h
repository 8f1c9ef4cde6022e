#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/store/id_list.h"
#include "game/store/player_record.h"

namespace tarnvale {

using SectId = GbkText;

enum class SectPosition { kNone, kMember, kDeputy, kMaster };

// What the sect files hold about one player, whichever sect it is.
class Membership {
 public:
  explicit Membership(PlayerRecord player) : player_(std::move(player)) {}

  bool InSect() const { return InSectItem().IsTrue(); }
  // Empty for a player in no sect.
  SectId Sect() const { return SectItem().Text(); }
  bool IsApplying() const { return ApplyingItem().IsTrue(); }
  SectId AppliedSect() const { return AppliedSectItem().Text(); }

  Item SectSignedIn(const GbkText& dayKey) const;
  Item LastCaveVisit() const;

 private:
  friend class SectRecord;  // the only one to move a player in or out

  Item InSectItem() const;
  Item SectItem() const;
  Item ApplyingItem() const;
  Item AppliedSectItem() const;

  PlayerRecord player_;
};

// One sect across the sect files. Who belongs to it, and as what, stands in several of them and
// changes only through the operations here, which keep these true:
//
//   - a member has the sect's id, a position and a place in the member list, and is counted;
//   - there is one master, whom the record names, and the deputy flag says whether there is one;
//   - a player's one open application names the sect and stands in its list of applicants.
class SectRecord {
 public:
  static constexpr int kMaxMembers = 30;

  SectRecord(Transaction& store, SectId id) : store_(&store), id_(std::move(id)) {}

  // A record that does not exist for a player in no sect.
  static SectRecord Of(const PlayerRecord& player);
  // Sects are never removed: their ids run from 1 to this.
  static Item SectCount(Transaction& store);
  static void Found(const PlayerRecord& founder);

  const SectId& Id() const { return id_; }
  bool Exists() const { return !id_.Empty() && StoredId().Text() == id_; }

  Item StoredId() const { return Info("宗门ID"_gbk); }
  Item Name() const { return Info("宗门名称"_gbk); }
  Item Intro() const { return Info("宗门简介"_gbk); }
  Item Experience() const { return Info("宗门经验"_gbk); }
  Item Level() const { return Info("宗门等级"_gbk); }
  Item Contribution(const PlayerId& player) const;

  bool IsOpen() const;  // players join without review
  void SetOpen(bool open) const;

  GbkText MemberCount() const { return MemberCountItem().Text(); }
  bool IsFull() const { return MemberCountItem().Int32() >= kMaxMembers; }
  GbkText MasterId() const { return MasterItem().Text(); }
  bool HasDeputy() const { return HasDeputyItem().IsTrue(); }
  std::vector<PlayerId> Members() const;
  bool HasMember(const PlayerId& player) const { return MembershipOf(player).Sect() == id_; }
  GbkText Title(const PlayerId& player) const { return PositionItem(player).Text(); }
  SectPosition PositionOf(const PlayerId& player) const;
  bool IsMaster(const PlayerId& player) const {
    return PositionOf(player) == SectPosition::kMaster;
  }
  bool IsOfficer(const PlayerId& player) const {
    return PositionOf(player) >= SectPosition::kDeputy;
  }

  std::vector<PlayerId> Applicants() const { return ApplicantList().Ids(); }
  bool HasApplicant(const PlayerId& player) const { return ApplicantList().Contains(player); }
  void FileApplication(const PlayerId& player) const;
  void CloseApplication(const PlayerId& player) const;

  // The caller has checked that the move is allowed.
  void Admit(const PlayerId& player) const { Enrol(player, SectPosition::kMember); }
  void Remove(const PlayerId& member) const;
  void AppointDeputy(const PlayerId& member) const { SetPosition(member, SectPosition::kDeputy); }
  void DismissDeputy(const PlayerId& deputy) const { SetPosition(deputy, SectPosition::kMember); }
  void Transfer(const PlayerId& master, const PlayerId& successor) const;

 private:
  Item Info(const GbkText& key) const;
  Item Setting(const GbkText& key) const;
  Item MemberCountItem() const { return Info("宗门人数"_gbk); }
  Item MasterItem() const { return Info("宗主ID"_gbk); }
  Item OpenJoinItem() const { return Setting("宗门无需审核"_gbk); }
  Item HasDeputyItem() const { return Setting("是否有副宗"_gbk); }
  Item PositionItem(const PlayerId& player) const;
  IdList MemberList() const;
  IdList ApplicantList() const;
  Membership MembershipOf(const PlayerId& player) const { return Membership({*store_, player}); }

  void Enrol(const PlayerId& player, SectPosition position) const;
  void SetPosition(const PlayerId& player, SectPosition position) const;

  Transaction* store_;
  SectId id_;
};

}  // namespace tarnvale
