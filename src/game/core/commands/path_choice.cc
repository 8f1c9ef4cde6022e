/*
 * Lets a player settle on the endless or the normal path in two steps. Asking stores nothing; it
 * names the command that confirms, and that command records the choice.
 */
#include "game/core/commands/path_choice.h"

#include "game/core/cultivation_path.h"

namespace tarnvale {
namespace {

GbkText AlreadyChosen() { return Notice("你已选择修炼方向，不能再次选择"_gbk); }

void Ask(Turn& turn, CultivationPath path) {
  if (turn.sender.PathChosen().IsTrue()) return turn.Reply(AlreadyChosen());

  Card card;
  card.Bare("★命运的抉择★"_gbk).Rule();
  card.Line("请确认选择【{}】"_gbk, path.Name()).Line("选择后将无法反悔"_gbk).Rule();
  turn.Reply(card.Line("指令【确认选择{}】"_gbk, path.Name()).Rule());
}

void Choose(Turn& turn, CultivationPath path) {
  // Checked again here, because the confirming command can be sent without asking first.
  if (turn.sender.PathChosen().IsTrue()) return turn.Reply(AlreadyChosen());

  turn.sender.CultivationPath().Set(path.Name());
  turn.sender.PathChosen().Set(true);
  // The realm is set to the path's start whatever it was before, so this must not run twice for a
  // player.
  turn.sender.Realm().Set(path.Start());
  turn.Reply(Notice("成功选择"_gbk + path.Name()));
}

}  // namespace

void AskForEndlessPath(Turn& turn) { Ask(turn, CultivationPath::Endless()); }
void AskForNormalPath(Turn& turn) { Ask(turn, CultivationPath::Normal()); }
void ChooseEndlessPath(Turn& turn) { Choose(turn, CultivationPath::Endless()); }
void ChooseNormalPath(Turn& turn) { Choose(turn, CultivationPath::Normal()); }

}  // namespace tarnvale
