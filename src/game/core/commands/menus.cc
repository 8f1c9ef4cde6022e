/*
 * Answers with fixed texts, cut to fit the chat they are asked from. A menu is a list of passages;
 * ShowMenu drops those meant for the other chat and puts the rest on one card. The release notes
 * use the same passages but draw a card of their own, with a rule after each release.
 */
#include "game/core/commands/menus.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace tarnvale {
namespace {

// Some lines of a text, separated by "|", for both chats or for one only.
struct Passage {
  // "|" cannot appear in the text itself, as every one becomes a line break: "修炼|开采" makes two
  // lines.
  GbkText lines;
  std::optional<Chat> only = std::nullopt;

  // An empty value means both chats.
  bool IsFor(const Turn& turn) const { return !only || only == turn.from.chat; }
  GbkText Text() const { return lines.Replace("|"_gbk, "\r\n"_gbk); }
};

void ShowMenu(Turn& turn, int width, std::initializer_list<Passage> passages) {
  Card card(width);
  // Lines go in through Bare, so a menu that wants the bar has to write ┃ itself, as the group
  // form of the main menu does.
  for (const Passage& passage : passages) {
    if (passage.IsFor(turn)) card.Bare(passage.Text());
  }
  turn.Reply(card.Rule());
}

}  // namespace

void ShowMainMenu(Turn& turn) {
  ShowMenu(turn, 9,
           {
               {"┃修仙菜单|┃宗门菜单"_gbk, Chat::kGroup},
               {"修仙菜单|宗门菜单"_gbk, Chat::kPrivate},
           });
}

void ShowPlayerMenu(Turn& turn) {
  ShowMenu(turn, 12,
           {
               {"修炼|开采"_gbk},
               {"切磋 XXX"_gbk, Chat::kGroup},
               {"排行榜|修仙签到|修仙公告"_gbk},
               {"我的背包|我的好友|好友申请"_gbk, Chat::kGroup},
               {"添加好友 XXX|同意好友 XXX|拒绝好友 XXX"_gbk, Chat::kGroup},
               {"藏宝阁单抽|藏宝阁十连|藏宝阁百连"_gbk, Chat::kGroup},
               {"修仙个人信息|设置性别 XX|查询修仙者 XXX"_gbk},
               {"突破|渡劫|一键突破"_gbk},
               {"开始闭关|结束闭关|确认开始闭关|确认结束闭关"_gbk},
           });
}

void ShowSectMenu(Turn& turn) {
  ShowMenu(turn, 12,
           {
               {"我的宗门|创建宗门|宗门签到|宗门成员|宗门列表|宗门管理|宗门审核|宗门升级"_gbk},
               {"查询宗门 XXX"_gbk, Chat::kGroup},
               {"设置副宗 XXX|取消副宗 XXX"_gbk},
               {"转让宗门 XXX"_gbk, Chat::kGroup},
               {"供奉宗门 XXX|加入宗门 XXX|同意宗门成员 XXX|拒绝宗门成员 XXX"_gbk},
               {"设置宗门名称 XXX|设置宗门简介 XXX|踢出宗门成员 XXX"_gbk},
               {"前往宗门洞府|撤销加入宗门申请|设置宗门无需审核|设置宗门需要审核"_gbk},
           });
}

void ShowRankingMenu(Turn& turn) { ShowMenu(turn, 7, {{"修为榜|灵石榜"_gbk}}); }

void ShowUpdateNotes(Turn& turn) {
  // Newest first. The first entry is for groups only and the last for private chats only, so
  // either chat sees six of the seven.
  const std::vector<Passage> releases = {
      {"版本1.2.6→1.2.7|1.新增切磋|2.新增添加好友|3.同意/拒绝好友|"
       "4.好友申请/好友申请列表|5.修复了已知bug"_gbk,
       Chat::kGroup},
      {"版本1.2.5→1.2.6|1.新增我的背包|2.新增转让宗门|3.新增查询宗门"_gbk},
      {"版本1.2.4→1.2.5|1.新增了按钮|2.修复已知bug|3.新增未知bug"_gbk},
      {"版本1.2.3→1.2.4|1.新增了藏宝阁抽奖|2.新增藏宝阁单抽/十连/百连|"
       "3.新增了改名卡/幸运币等物品|4.新增了礼物（尚未完善）"_gbk},
      {"版本1.2.2→1.2.3|1.新增退出宗门|2.新增踢出宗门成员|3.新增设置副宗|"
       "4.新增取消副宗|5.修复了部分指令没反应"_gbk},
      {"版本1.2.1→1.2.2|1.宗门管理|2.新增宗门无需审核|3.设置宗门无需/需要审核"_gbk},
      {"版本1.2.0→1.2.1|1.新增供奉宗门|2.新增宗门升级|3.新增修为榜|4.新增灵石榜"_gbk,
       Chat::kPrivate},
  };

  Card card(13, Card::Stroke::kHeavy);
  card.Bare("【Tarnvale】近期更新内容"_gbk).HeavyRule();
  for (const Passage& release : releases) {
    if (release.IsFor(turn)) card.Bare(release.Text()).Rule();
  }
  // No closing rule is added, since the last release shown has already drawn one.
  turn.Reply(card);
}

}  // namespace tarnvale
