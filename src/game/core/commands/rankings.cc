/*
 * Answers the player count and the two rankings from what the store holds. Both rankings go
 * through Rank, which sorts positions instead of amounts, so that a position still tells whose
 * amount it is. CountPlayers walks the ids from 1 upwards and compares each stored path with the
 * names that CultivationPath gives.
 */
#include "game/core/commands/rankings.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "game/core/cultivation_path.h"
#include "game/store/player_registry.h"

namespace tarnvale {
namespace {

void Rank(Turn& turn, Balance balance, const GbkText& label) {
  const std::vector<std::int64_t> amounts = PlayerRegistry(turn.store).Amounts(balance);
  std::vector<std::size_t> players(amounts.size());
  std::iota(players.begin(), players.end(), 0);

  // The sort fills as many places as `leaders` has, so with 3 players in a group it gets 3 and not
  // 10.
  std::vector<std::size_t> leaders(
      std::min<std::size_t>(turn.InGroup() ? 10 : 100, players.size()));
  // partial_sort_copy promises no order among equals, so the position has to settle them.
  std::ranges::partial_sort_copy(players, leaders, [&](std::size_t a, std::size_t b) {
    return amounts[a] != amounts[b] ? amounts[a] > amounts[b] : a < b;
  });

  Card card = Card::Titled(14, label + "榜"_gbk);
  int place = 0;
  for (const std::size_t player : leaders) {
    // Positions count from 0 and ids from 1: position 4 is player 5.
    card.Line("No.{}"_gbk, ++place).Line("修仙ID：{}"_gbk, player + 1);
    card.Line("{}：{}"_gbk, label, amounts[player]).Rule();
  }
  turn.Reply(card);
}

}  // namespace

void CountPlayers(Turn& turn) {
  const Item playerCount = PlayerRegistry(turn.store).PlayerCount();
  const std::int64_t count = playerCount.Int32();
  int normal = 0;
  int endless = 0;
  for (std::int64_t id = 1; id <= count; ++id) {
    const GbkText path = PlayerRecord(turn.store, ToText(id)).CultivationPath().Text();
    if (path == CultivationPath::Normal().Name()) ++normal;
    if (path == CultivationPath::Endless().Name()) ++endless;
  }

  Card card;
  card.Line("当前修仙者人数：{}"_gbk, playerCount).Rule();
  card.Line("有{}人选择了正常练气"_gbk, normal).Line("有{}人选择了无限练气"_gbk, endless);
  // Whoever matched neither name is undecided: of 10 players, 6 normal and 3 endless leave 1.
  turn.Reply(card.Line("有{}人未选择突破方向"_gbk, count - normal - endless).Rule());
}

void RankByCultivation(Turn& turn) { Rank(turn, Balance::kCultivation, "修为"_gbk); }
void RankBySpiritStones(Turn& turn) { Rank(turn, Balance::kSpiritStones, "灵石"_gbk); }

}  // namespace tarnvale
