#include "game/sects/pavilion.h"

#include <algorithm>
#include <array>
#include <map>

#include "game/core/reseed.h"
#include "game/store/lottery_pool.h"

namespace tarnvale {
namespace {

constexpr int kCardWidth = 14;
constexpr std::int64_t kPricePerDraw = 5000;
constexpr std::int64_t kPoolCoinsPerDraw = 10;

enum class Prize { kFlowers, kWishCrystal, kMoonRabbit, kLuckyCoins, kRenameCard, kCultivation };
using enum Prize;

// A prize in the bag is stored under this name too.
const GbkText& NameOf(Prize prize) {
  switch (prize) {
    case kFlowers: return "一束鲜花"_gbk;
    case kWishCrystal: return "心愿水晶球"_gbk;
    case kMoonRabbit: return "星月兔兔"_gbk;
    case kLuckyCoins: return "幸运币"_gbk;
    case kRenameCard: return "改名卡"_gbk;
    case kCultivation: break;
  }
  return "修为"_gbk;
}

struct PrizeBand {
  int upTo;  // the band's last prize number
  Prize prize;
  int amount;  // for lucky coins, the percentage of the pool
};

constexpr std::array<PrizeBand, 8> kBands = {{
    {5, kLuckyCoins, 100},
    {15, kLuckyCoins, 20},
    {115, kLuckyCoins, 10},
    {315, kRenameCard, 1},
    {1315, kCultivation, 2000},
    {2815, kWishCrystal, 1},
    {4815, kMoonRabbit, 1},
    {10000, kFlowers, 1},
}};

struct Offer {
  GbkText name;
  int draws;
  int maxReseeds;
  bool narrowing;  // each further reseed draws from a range with a lower top
};

// The prize number is the first draw after a seed from 1000 to 5000, so the real odds are those
// of the seeds and not the widths of the bands.
const PrizeBand& DrawBand(Random& random, const Offer& offer) {
  const int reseeds = random.Between(1, offer.maxReseeds);
  for (int pass = 1; pass <= reseeds; ++pass) {
    random.Seed(DrawSeed(random, offer.narrowing ? pass : 0));
  }
  return *std::ranges::lower_bound(kBands, random.Between(1, 10000), {}, &PrizeBand::upTo);
}

// What has been won of the band's prize once it is added.
std::int64_t Win(const PrizeBand& band, std::int64_t soFar, const LotteryPool& pool) {
  if (band.prize != kLuckyCoins) return soFar + band.amount;
  if (band.amount == 100) return SaturatingAdd(soFar, pool.TakeAll());
  return SaturatingTruncate(static_cast<double>(soFar) + pool.TakeShare(band.amount / 100.0));
}

void Draw(Turn& turn, const Offer& offer) {
  const PlayerRecord& player = turn.sender;
  const LotteryPool pool(turn.store);
  const std::int64_t price = offer.draws * kPricePerDraw;
  if (player.SpiritStones().Int64() < price) {
    return turn.Reply(Notice("你的灵石不足"_gbk, Format("需要{}灵石"_gbk, price)));
  }
  player.SpiritStones().Add(-price);
  pool.Add(offer.draws * kPoolCoinsPerDraw);

  std::map<Prize, std::int64_t> won;
  for (int i = 0; i < offer.draws; ++i) {
    const PrizeBand& band = DrawBand(turn.random, offer);
    won[band.prize] = Win(band, won[band.prize], pool);
  }
  for (const Prize prize : {kFlowers, kWishCrystal, kMoonRabbit, kLuckyCoins, kRenameCard}) {
    player.Bag(NameOf(prize)).Add(won[prize]);
  }
  player.Cultivation().Add(won[kCultivation]);

  Card card(kCardWidth, Card::Stroke::kHeavy);
  card.Line("{}获得奖励：{}"_gbk, offer.name, card.RuleText(Card::Stroke::kHeavy));
  for (const Prize prize : {kFlowers, kWishCrystal, kMoonRabbit, kLuckyCoins, kCultivation}) {
    if (won[prize] != 0) card.Line("获得『{}』*{}"_gbk, NameOf(prize), won[prize]).Rule();
  }
  turn.Reply(card);
}

}  // namespace

void DrawOnce(Turn& turn) {
  Draw(turn, {.name = "藏宝阁单抽"_gbk, .draws = 1, .maxReseeds = 100, .narrowing = false});
}

void DrawTenTimes(Turn& turn) {
  Draw(turn, {.name = "藏宝阁十连"_gbk, .draws = 10, .maxReseeds = 80, .narrowing = false});
}

void DrawHundredTimes(Turn& turn) {
  Draw(turn, {.name = "藏宝阁百连"_gbk, .draws = 100, .maxReseeds = 50, .narrowing = true});
}

void ShowBag(Turn& turn) {
  Card card = Card::Titled(kCardWidth, "我的背包"_gbk);
  const GbkText rule = turn.InGroup() ? card.RuleText() : " "_gbk + card.RuleText();
  for (const Prize prize : {kFlowers, kWishCrystal, kMoonRabbit, kRenameCard}) {
    const std::int64_t count = turn.sender.Bag(NameOf(prize)).Int64();
    if (count == 0) continue;
    card.Bare("『{}』 数量：{}"_gbk, NameOf(prize), count).Line("提示：待更新"_gbk).Bare(rule);
  }
  turn.Reply(card);
}

}  // namespace tarnvale
