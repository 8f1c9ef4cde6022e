/*
 * Builds one vector in which a realm's number is its index, and answers names, needs and odds from
 * it. AddTrunk lays down the stages and tribulations, then AddLadder runs once for each ladder
 * over the same titles and summits, so both have equal needs and odds and differ only in names.
 * SlotAt is the single way in and does the range check.
 */
#include "game/core/realm_table.h"

#include <array>
#include <string_view>
#include <vector>

#include "support/format.h"

namespace tarnvale {
namespace {

struct Slot {
  GbkText name;
  std::int64_t need = 0;
  BreakthroughOdds odds;
};

// A realm with five stages, whose needs rise evenly.
struct StagedRealm {
  std::string_view name;
  std::int64_t firstNeed;
  std::int64_t step;
};

constexpr std::array<std::string_view, 5> kStages = {"初期", "中期", "后期", "圆满", "巅峰"};
constexpr std::array<StagedRealm, 8> kStagedRealms = {{
    {"练气", 500, 875},
    {"筑基", 6000, 3250},
    {"金丹", 24000, 4000},
    {"元婴", 45000, 3750},
    {"化神", 65000, 5000},
    {"炼虚", 90000, 5000},
    {"合体", 115000, 5000},
    {"大乘", 140000, 5000},
}};

// A title with nine levels on either ladder; level N needs base + step * N.
struct Title {
  std::string_view immortal;
  std::string_view demon;
  std::int64_t base;
  std::int64_t step;
};

constexpr int kLevelsPerTitle = 9;
constexpr BreakthroughOdds kTitleOdds = {20, 300};
constexpr std::array<Title, 11> kTitles = {{
    {"散仙", "入魔", 215000, 10000},
    {"地仙", "地魔", 300000, 15000},
    {"天仙", "天魔", 430000, 20000},
    {"金仙", "幽魔", 605000, 25000},
    {"玄仙", "玄魔", 825000, 30000},
    {"灵仙", "真魔", 1090000, 35000},
    {"真仙", "魔君", 1400000, 40000},
    {"仙君", "魔王", 1755000, 45000},
    {"仙王", "魔皇", 2155000, 50000},
    {"仙帝", "魔帝", 2600000, 55000},
    {"仙尊", "魔尊", 3090000, 60000},
}};

struct Summit {
  std::string_view immortal;
  std::string_view demon;
  std::int64_t need;
  BreakthroughOdds odds;
};

constexpr std::array<Summit, 4> kSummits = {{
    {"道祖", "魔祖", 3690000, {10, 1000}},
    {"道境圣人", "魔源至尊", 5000000, {10, 2000}},
    {"无上仙帝", "混沌魔神", 10000000, {10, 5000}},
    {"永恒★仙境", "永恒★魔境", 20000000, {5, 50000}},
}};

// The first realm is certain; after it the chance falls by 5 every five realms.
BreakthroughOdds TrunkOdds(int slot) {
  if (slot == 1) return {100, 0};
  // Slots 42 to 52 get zero odds: FaceTribulation moves players into them, not a breakthrough.
  if (slot > kFirstTribulation) return {};
  // Integer division makes the steps: slots 2 to 6 give 95, 7 to 11 give 90, and slot 41 gives 60.
  return {.percent = 100 - 5 * ((slot + 3) / 5), .loss = slot <= 21 ? 80 : 100};
}

void AddTrunk(std::vector<Slot>& slots) {
  const auto add = [&](const GbkText& name, std::int64_t need) {
    // Before the push the size equals the new entry's slot, so the realms have to be added in slot
    // order.
    slots.push_back({name, need, TrunkOdds(static_cast<int>(slots.size()))});
  };
  for (const StagedRealm& realm : kStagedRealms) {
    // Each stage adds one step: 练气 needs 500, 1375, 2250, 3125 and 4000.
    std::int64_t need = realm.firstNeed;
    for (const std::string_view stage : kStages) {
      add(GbkText::FromUtf8(realm.name) + GbkText::FromUtf8(stage), need);
      need += realm.step;
    }
  }
  for (Realm level = 1; level <= kLastTribulation - kFirstTribulation + 1; ++level) {
    add(Format("渡劫期{}重"_gbk, level), 160000 + 5000 * level);
  }
}

void AddLadder(std::vector<Slot>& slots, Realm first) {
  const auto nameOf = [&](const auto& row) {
    return GbkText::FromUtf8(first == kFirstDemon ? row.demon : row.immortal);
  };
  // Pads with nameless slots that need 0, up to where the ladder starts. The trunk ends at 52, so
  // the immortal ladder needs no padding; the demon ladder gets 156 to 199. A `first` below the
  // current size would cut entries off, so the lower ladder has to be added first.
  slots.resize(static_cast<std::size_t>(first));
  // Eleven titles of nine levels and four summits make 103 slots, 53 to 155 and 200 to 302.
  // Another row would shift the ends, and kImmortalPeak and kDemonPeak would have to follow.
  for (const Title& title : kTitles) {
    for (int level = 1; level <= kLevelsPerTitle; ++level) {
      slots.push_back({Format("{}{}重"_gbk, nameOf(title), level), title.base + title.step * level,
                       kTitleOdds});
    }
  }
  for (const Summit& summit : kSummits) slots.push_back({nameOf(summit), summit.need, summit.odds});
}

// The table is built on the first call and kept. Numbers outside it, such as endless layers, fall
// back to the blank slot 0 instead of reading past the vector.
const Slot& SlotAt(Realm slot) {
  static const std::vector<Slot> slots = [] {
    std::vector<Slot> all(1);
    AddTrunk(all);
    AddLadder(all, kFirstImmortal);
    AddLadder(all, kFirstDemon);
    return all;
  }();
  return slots[slot >= 1 && slot <= kDemonPeak ? static_cast<std::size_t>(slot) : 0];
}

}  // namespace

GbkText RealmTable::Name(Realm slot) { return SlotAt(slot).name; }
std::int64_t RealmTable::Need(Realm slot) { return SlotAt(slot).need; }
BreakthroughOdds BreakthroughOdds::ToReach(Realm slot) { return SlotAt(slot).odds; }

}  // namespace tarnvale
