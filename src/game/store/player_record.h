#pragma once

#include <utility>

#include "game/store/item.h"

namespace tarnvale {

// All ids are texts and compare as texts: "07" is not player 7.
using PlayerId = GbkText;
using UserOpenId = GbkText;
using GroupOpenId = GbkText;
using MessageId = GbkText;

// What a player has a 64-bit amount of.
enum class Balance { kCultivation, kSpiritStones };

// The file and section that hold one balance of every player.
std::pair<GbkText, GbkText> LedgerOf(Balance balance);

// One player's items across the files. The id need not belong to anybody: it may be what a player
// typed. Sects and friends have records of their own.
class PlayerRecord {
 public:
  PlayerRecord(Transaction& store, PlayerId id) : store_(&store), id_(std::move(id)) {}

  const PlayerId& Id() const { return id_; }
  Transaction& Store() const { return *store_; }
  bool Exists() const { return !Cultivation().Text().Empty(); }

  Item Amount(Balance balance) const;
  Item Cultivation() const { return Amount(Balance::kCultivation); }
  Item SpiritStones() const { return Amount(Balance::kSpiritStones); }
  Item Realm() const { return KeyedIn("修仙境界.ini"_gbk, "境界"_gbk); }

  Item LastCultivate() const { return KeyedIn("修炼CD.ini"_gbk, "修炼CD"_gbk); }
  Item LastMine() const { return KeyedIn("开采CD.ini"_gbk, "开采CD"_gbk); }
  Item SignedIn(const GbkText& dayKey) const { return KeyedIn("修仙签到.ini"_gbk, dayKey); }

  Item InSeclusion() const { return KeyedIn("闭关.ini"_gbk, "闭关"_gbk); }
  Item SeclusionStart() const { return OwnSection("闭关时间.ini"_gbk, "闭关时间"_gbk); }
  Item SeclusionDay() const { return OwnSection("闭关时间.ini"_gbk, "闭关日期"_gbk); }

  Item PathChosen() const { return PathFile("已选择"_gbk); }
  Item CultivationPath() const { return PathFile("修炼方向"_gbk); }
  Item AscensionChosen() const { return AscensionFile("已选择"_gbk); }
  Item AscensionPath() const { return AscensionFile("渡劫方向"_gbk); }

  Item Gender() const { return GenderFile("修仙性别"_gbk); }
  Item GenderSet() const { return GenderFile("已设置"_gbk); }

  Item LastSpar() const { return SparFile("切磋时间"_gbk); }
  Item LastChallenged() const { return SparFile("被切磋时间"_gbk); }

  Item CompensationClaimed() const { return KeyedIn("修仙补偿\\修仙补偿.ini"_gbk, "修仙补偿"_gbk); }

  // How many of a prize the player's bag holds.
  Item Bag(const GbkText& prize) const { return OwnSection("玩家背包.ini"_gbk, prize); }

  // The two layouts of a player file: the id as a key, or as the name of a section.
  Item KeyedIn(const GbkText& file, const GbkText& section) const {
    return {*store_, file, section, id_};
  }
  Item OwnSection(const GbkText& file, const GbkText& key) const {
    return {*store_, file, id_, key};
  }

 private:
  Item PathFile(const GbkText& key) const { return OwnSection("突破选择.ini"_gbk, key); }
  Item AscensionFile(const GbkText& key) const { return OwnSection("渡劫选择.ini"_gbk, key); }
  Item GenderFile(const GbkText& section) const { return KeyedIn("修仙性别.ini"_gbk, section); }
  Item SparFile(const GbkText& section) const { return KeyedIn("切磋CD.ini"_gbk, section); }

  Transaction* store_;
  PlayerId id_;
};

}  // namespace tarnvale
