/*
 * Answers with a numbered card of the logged removals in the log's order, giving the player id
 * registered for each remover, or "无" where there is none.
 */
#include "game/sects/kick_list.h"

#include "game/store/kick_log.h"
#include "game/store/player_registry.h"

namespace tarnvale {

void ListKicks(Turn& turn) {
  Card card = Card::Titled(15, "谁踢我"_gbk);
  int number = 0;
  for (const auto& [user, group] : KickLog(turn.store).Removals()) {
    const PlayerId id = PlayerRegistry(turn.store).IdOf(user).Text();
    card.Line("索引：{}"_gbk, ++number).Rule().Line("修仙ID：{}"_gbk, id.Empty() ? "无"_gbk : id);
    card.Line("操作者："_gbk).Line(user).Line("被踢群："_gbk).Line(group).Rule();
  }
  turn.Reply(card);
}

}  // namespace tarnvale
