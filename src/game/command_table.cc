/*
 * Ties the words of the chats to the functions that answer them. A row gives one or more spellings
 * and a handler and then, where it differs from the defaults, how the text must match, who may
 * send it and in which chat. The table is built on the first call and only read after that, so a
 * new command takes effect by its row alone. Several steps that a player should think over take
 * two rows: one handler asks, and another acts on the same words with 确认 in front.
 */
#include "game/command_table.h"

#include "game/core/commands/breakthrough.h"
#include "game/core/commands/friends.h"
#include "game/core/commands/gathering.h"
#include "game/core/commands/grants.h"
#include "game/core/commands/menus.h"
#include "game/core/commands/path_choice.h"
#include "game/core/commands/profile.h"
#include "game/core/commands/rankings.h"
#include "game/core/commands/rewards.h"
#include "game/core/commands/seclusion.h"
#include "game/core/commands/sparring.h"
#include "game/core/commands/tribulation.h"
#include "game/sects/growth.h"
#include "game/sects/joining.h"
#include "game/sects/kick_list.h"
#include "game/sects/leaving.h"
#include "game/sects/pavilion.h"
#include "game/sects/positions.h"
#include "game/sects/reviews.h"
#include "game/sects/sect_cards.h"

namespace tarnvale {

// The settings after the handler go by position: match, gate, chats. A row that limits only the
// chat must therefore spell out the two before it, as 我的好友 does with kEquals and kAnyone. Widening
// a row to kStartsWith can make it overlap another: 宗门名称审核 has to stay kEquals, since 宗门名称审核通过
// begins with it and would then fit both rows, and the same goes for 宗门简介审核. 开始闭关 and 确认开始闭关
// cannot clash in this way, because the extra word stands in front. A handler that needs an ID or
// a name after the command, such as RequestFriend, needs kStartsWith.
std::span<const Command> CommandTable() {
  using enum Command::Match;
  using enum Command::Gate;
  using enum Command::Chats;

  // A row that says nothing else matches the whole text, from anyone, in both chats.
  static const std::vector<Command> table = {
      {{"修炼"_gbk, "/修炼"_gbk}, Cultivate},
      {{"开采"_gbk, "/开采"_gbk}, Mine},
      {{"#id"_gbk}, ShowIds},
      {{"修仙个人信息"_gbk, "/修仙个人信息"_gbk}, ShowOwnCard},
      {{"修仙签到"_gbk, "/修仙签到"_gbk}, SignIn},
      {{"开始闭关"_gbk}, AskToEnterSeclusion},
      {{"结束闭关"_gbk}, AskToLeaveSeclusion},
      {{"确认开始闭关"_gbk, "/确认开始闭关"_gbk}, EnterSeclusion},
      {{"确认结束闭关"_gbk, "/确认结束闭关"_gbk}, LeaveSeclusion},
      {{"赐修为"_gbk}, GrantCultivation, kStartsWith, kOwnerOnly},
      {{"赐灵石"_gbk}, GrantSpiritStones, kStartsWith, kOwnerOnly},
      {{"突破"_gbk, "/突破"_gbk}, BreakThrough},
      {{"选择无限练气"_gbk, "无限练气"_gbk}, AskForEndlessPath},
      {{"选择正常练气"_gbk, "正常练气"_gbk}, AskForNormalPath},
      {{"确认选择无限练气"_gbk}, ChooseEndlessPath},
      {{"确认选择正常练气"_gbk}, ChooseNormalPath},
      {{"查询修仙者"_gbk}, LookUpPlayer, kStartsWith},
      {{"渡劫"_gbk}, FaceTribulation},
      {{"选择羽化升仙"_gbk}, AskForImmortalLadder},
      {{"选择坠入魔道"_gbk}, AskForDemonLadder},
      {{"确认选择羽化升仙"_gbk}, ChooseImmortalLadder},
      {{"确认选择坠入魔道"_gbk}, ChooseDemonLadder},
      {{"同舟共济"_gbk}, GrantSpiritStonesToAll, kStartsWith, kOwnerOnly, kGroupOnly},
      {{"一键突破"_gbk}, BreakThroughRepeatedly},

      {{"我的宗门"_gbk}, ShowOwnSect},
      {{"查询宗门"_gbk}, LookUpSect, kStartsWith},
      {{"创建宗门"_gbk}, FoundSect},
      {{"加入宗门"_gbk}, JoinSect, kStartsWith},
      // The second spelling is the one that the reply to an application gives.
      {{"撤销加入宗门申请"_gbk, "撤消加入宗门申请"_gbk}, WithdrawApplication},
      {{"宗门审核"_gbk}, ListApplicants},
      {{"同意宗门成员"_gbk}, AcceptApplicant, kStartsWith},
      {{"拒绝宗门成员"_gbk}, RejectApplicant, kStartsWith},
      {{"宗门签到"_gbk}, SignInToSect},
      {{"前往宗门洞府"_gbk}, VisitSectCave},
      {{"宗门升级"_gbk}, UpgradeSect},
      {{"供奉宗门"_gbk}, OfferToSect, kStartsWith},
      {{"宗门管理"_gbk}, ShowSectManagement},
      {{"设置宗门无需审核"_gbk}, WaiveJoinReview},
      {{"设置宗门需要审核"_gbk}, RequireJoinReview},
      {{"宗门列表"_gbk}, ListSects},
      {{"设置宗门名称"_gbk}, RequestSectName, kStartsWith},
      {{"设置宗门简介"_gbk}, RequestSectIntro, kStartsWith},
      {{"宗门名称审核"_gbk}, ListNameRequests, kEquals, kOwnerOnly},
      {{"宗门简介审核"_gbk}, ListIntroRequests, kEquals, kOwnerOnly},
      {{"退出宗门"_gbk}, AskToLeaveSect},
      {{"确认退出宗门"_gbk}, LeaveSect},
      {{"踢出宗门成员"_gbk}, KickSectMember, kStartsWith},
      {{"设置副宗"_gbk}, AppointDeputy, kStartsWith},
      {{"取消副宗"_gbk}, DismissDeputy, kStartsWith},
      {{"转让宗门"_gbk}, TransferSect, kStartsWith},
      {{"宗门成员列表"_gbk, "宗门成员"_gbk}, ListSectMembers},
      {{"宗门名称审核通过"_gbk}, ApproveSectName, kStartsWith, kOwnerOnly},
      {{"宗门简介审核通过"_gbk}, ApproveSectIntro, kStartsWith, kOwnerOnly},
      {{"藏宝阁单抽"_gbk}, DrawOnce},
      {{"藏宝阁十连"_gbk}, DrawTenTimes},
      {{"藏宝阁百连"_gbk}, DrawHundredTimes},

      {{"切磋"_gbk}, Spar, kStartsWith, kAnyone, kGroupOnly},
      {{"修仙者人数"_gbk, "查看修仙者人数"_gbk}, CountPlayers},
      {{"修仙菜单"_gbk}, ShowPlayerMenu},
      {{"宗门菜单"_gbk}, ShowSectMenu},
      {{"菜单"_gbk}, ShowMainMenu},
      {{"排行榜"_gbk}, ShowRankingMenu},
      {{"设置性别"_gbk}, SetGender, kStartsWith},
      {{"修仙公告"_gbk}, ShowUpdateNotes},
      {{"修为榜"_gbk}, RankByCultivation},
      {{"灵石榜"_gbk}, RankBySpiritStones},
      {{"我的背包"_gbk}, ShowBag},
      {{"添加好友"_gbk}, RequestFriend, kStartsWith, kAnyone, kGroupOnly},
      {{"好友申请"_gbk, "好友申请列表"_gbk}, ListFriendRequests, kEquals, kAnyone, kGroupOnly},
      {{"同意好友"_gbk}, AcceptFriend, kStartsWith, kAnyone, kGroupOnly},
      {{"拒绝好友"_gbk}, RefuseFriend, kStartsWith, kAnyone, kGroupOnly},
      {{"我的好友"_gbk}, ListFriends, kEquals, kAnyone, kGroupOnly},
      {{"领取补偿"_gbk}, ClaimCompensationInChat, kEquals, kAnyone, kGroupOnly},
      {{"谁踢我"_gbk}, ListKicks, kEquals, kAnyone, kPrivateOnly},
  };
  // The span only points into the vector. Callers may keep it, because the vector is static and
  // const: its rows stay where they are until the program ends.
  return table;
}

}  // namespace tarnvale
