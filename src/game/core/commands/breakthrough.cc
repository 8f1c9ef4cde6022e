/*
 * Raises a player's realm against a random draw, once or in a long run. Both commands first turn
 * away players without a chosen path or at a barrier, then those short of cultivation, and only
 * then draw. A single attempt changes the player's record at once. A run works on local copies,
 * writes them back at the end and reports from the stored result.
 */
#include "game/core/commands/breakthrough.h"

#include <map>
#include <optional>
#include <utility>

#include "game/core/cultivation_path.h"
#include "game/core/player_card.h"
#include "game/core/reseed.h"

namespace tarnvale {
namespace {

// Everybody else waits while a run goes on, so it ends here at the latest.
constexpr int kMaxAttemptsPerRun = 10'000'000;

GbkText PathMenu() {
  Card card(15);
  card.Line("请先选择修炼方向"_gbk).Rule();
  card.Bare("【选择正常练气】"_gbk).Line("选择正常练气后，渡劫期之后可以选择修仙或修魔"_gbk).Rule();
  card.Bare("【选择无限练气】"_gbk).Line("选择无限练气后，境界永远是练气，此生无法渡劫"_gbk).Rule();
  return card.Line("指令【选择正常练气】"_gbk).Line("指令【选择无限练气】"_gbk).Rule();
}

// Whatever is not on the normal path counts as endless, also a player who has yet to choose.
// Refusal therefore checks PathChosen before it asks for the path.
CultivationPath PathOf(const PlayerRecord& player) {
  const CultivationPath normal = CultivationPath::Normal();
  return normal.IsPathOf(player) ? normal : CultivationPath::Endless();
}

// What stops a breakthrough from this realm, whatever the cultivation.
std::optional<GbkText> Barrier(CultivationPath path, Realm realm) {
  // Checked ahead of the endless exit below, so a realm in this range stops players of either
  // path.
  if (realm >= kFirstTribulation && realm <= kLastTribulation) {
    return Notice("你现在还在渡劫中"_gbk, "请发送【渡劫】进行渡劫"_gbk);
  }
  if (path.IsEndless()) return std::nullopt;
  // The demon realms are numbered above the immortal ones, so the immortal peak needs an upper
  // bound and the demon peak does not.
  if (realm >= kDemonPeak) return Notice("你已达到魔境巅峰"_gbk, "无法再次突破"_gbk);
  if (realm >= kImmortalPeak && realm < kFirstDemon) {
    return Notice("你已达到仙境巅峰"_gbk, "无法再次突破"_gbk);
  }
  return std::nullopt;
}

std::optional<GbkText> Refusal(const PlayerRecord& player) {
  if (!player.PathChosen().IsTrue()) return PathMenu();
  return Barrier(PathOf(player), player.Realm().Int64());
}

std::optional<GbkText> ShortfallRefusal(const PlayerRecord& player, CultivationPath path) {
  const std::int64_t shortfall = path.Shortfall(player);
  if (shortfall <= 0) return std::nullopt;
  Card card = IdCard(player);
  return card.Line("你的修为不足，无法突破"_gbk).Line("还需要{}点修为"_gbk, shortfall).Rule();
}

// In a group each attempt of a run draws from a seed of its own. One seed decides the next, so
// they fall into circles (3059 leads to itself), and a circle of failures would go on until the
// player's surplus is gone. Where that shows, the generator is left to run on instead.
class Reseeder {
 public:
  // DrawSeed takes from the generator even when the seed is then skipped, so the next draw still
  // moves on.
  void Reseed(Random& random, Realm realm) {
    const int seed = DrawSeed(random, /*narrowing=*/1);
    std::optional<Realm>& usedAt = usedAt_[seed];
    // The exchange stands first so that previous_ is updated on every call. If 3059 is drawn twice
    // running, the second is not planted. A seed met earlier in the same realm is skipped too,
    // which breaks longer circles; after a success the realm differs and the seed may serve again.
    if (seed == std::exchange(previous_, seed) || usedAt == realm) return;
    usedAt = realm;
    random.Seed(seed);
  }

 private:
  int previous_ = 0;
  std::map<int, std::optional<Realm>> usedAt_;  // by seed
};

struct Tally {
  int successes = 0;
  int failures = 0;
  std::int64_t loss = 0;

  int Attempts() const { return successes + failures; }
};

// Realm and cultivation are kept in locals, so that up to ten million attempts cost at most two
// writes to the player's record.
Tally RunAttempts(Turn& turn, CultivationPath path) {
  Realm realm = turn.sender.Realm().Int64();
  std::int64_t cultivation = turn.sender.Cultivation().Int64();
  Reseeder reseeder;
  Tally tally;
  while (tally.Attempts() < kMaxAttemptsPerRun && !Barrier(path, realm)) {
    if (turn.InGroup()) reseeder.Reseed(turn.random, realm);
    const auto [need, odds] = path.StepFrom(realm);
    // Checked before every attempt, as a success raises the realm and with it may change the need,
    // while a failure lowers the cultivation.
    if (cultivation < need) break;
    // The same chance as a single attempt, but here the high draws succeed.
    if (turn.random.Between(1, 100) > 100 - odds.percent) {
      realm = SaturatingAdd(realm, 1);
      ++tally.successes;
    } else {
      cultivation = SaturatingSubtract(cultivation, odds.loss);
      tally.loss += odds.loss;
      ++tally.failures;
    }
  }
  if (tally.successes > 0) turn.sender.Realm().Set(realm);
  if (tally.failures > 0) turn.sender.Cultivation().Set(cultivation);
  return tally;
}

// Must run after RunAttempts has stored its results, since it reads realm and shortfall from the
// record. The shortfall line is left out when the run ended at a barrier or the limit with enough
// cultivation left.
GbkText Summary(const PlayerRecord& player, CultivationPath path, const Tally& tally) {
  const std::int64_t shortfall = path.Shortfall(player);
  Card card = IdCard(player, 15);
  card.Line("突破完成"_gbk).Line("当前境界：{}"_gbk, path.RealmName(player.Realm().Int64()));
  if (shortfall > 0) card.Line("当前还需{}点修为即可突破"_gbk, shortfall);
  card.Rule().Line("突破了{}次"_gbk, tally.Attempts());
  card.Line("突破成功{}次"_gbk, tally.successes).Line("突破失败{}次"_gbk, tally.failures);
  return card.Line("修为-{}"_gbk, tally.loss).Rule();
}

}  // namespace

void BreakThrough(Turn& turn) {
  const PlayerRecord& player = turn.sender;
  if (const auto refusal = Refusal(player)) return turn.Reply(*refusal);
  const CultivationPath path = PathOf(player);
  if (const auto refusal = ShortfallRefusal(player, path)) return turn.Reply(*refusal);

  const BreakthroughOdds odds = path.StepFrom(player.Realm().Int64()).odds;
  turn.Reply(Notice("正在突破中..."_gbk, Format("突破概率：{}%"_gbk, odds.percent)));

  Card card = IdCard(player);
  // With odds of 30 the draws 1 to 30 succeed here, while in a run it is 71 to 100.
  if (turn.random.Between(1, 100) <= odds.percent) {
    player.Realm().Add(1);
    card.Line("突破成功"_gbk);
  } else {
    player.Cultivation().Add(-odds.loss);
    card.Line("突破失败"_gbk).Line("修为-{}"_gbk, odds.loss);
  }
  turn.Reply(card.Line("当前境界：{}"_gbk, path.RealmName(player.Realm().Int64())).Rule());
}

void BreakThroughRepeatedly(Turn& turn) {
  const PlayerRecord& player = turn.sender;
  if (const auto refusal = Refusal(player)) return turn.Reply(*refusal);

  const CultivationPath path = PathOf(player);
  const GbkText chance =
      path.IsEndless() ? Format("{}%"_gbk, path.StepFrom(path.Start()).odds.percent) : "不知道"_gbk;
  turn.Reply(Notice(14, "正在一键突破中..."_gbk, "当前突破概率："_gbk + chance,
                    "请等待突破完成"_gbk, "请勿在突破过程中再次突破"_gbk));
  // The starting notice is already out at this point, so a player who falls short gets two
  // replies.
  if (const auto refusal = ShortfallRefusal(player, path)) return turn.Reply(*refusal);

  const Tally tally = RunAttempts(turn, path);
  turn.Reply(Summary(player, path, tally));
}

}  // namespace tarnvale
