/*
 * Carries a friendship from request to answer and lists the results. A request is kept with the
 * player who receives it, so asking writes to the target's record, while accepting and refusing
 * look it up in the sender's own. Each handler replies and returns at the first check that fails,
 * before anything is changed.
 */
#include "game/core/commands/friends.h"

#include "game/store/friend_record.h"

namespace tarnvale {
namespace {

constexpr std::size_t kMaxRequestsShown = 100;

GbkText NoSuchRequest() { return Notice("没有该好友申请"_gbk); }

}  // namespace

// Only the sender's list is checked for room. The target's may be full, which comes out when the
// request is accepted.
void RequestFriend(Turn& turn) {
  const PlayerId& otherId = turn.argument;
  const FriendRecord own(turn.sender);
  const FriendRecord other(turn.Target());
  if (otherId == turn.sender.Id()) return turn.Reply(Notice("不能添加自己为好友"_gbk));
  if (own.IsFriend(otherId)) {
    return turn.Reply(Notice("你已经有这位好友了"_gbk, "无需重复添加"_gbk));
  }
  if (own.IsFull()) return turn.Reply(Notice("你的好友已达上限"_gbk, "无法添加"_gbk));
  if (other.HasRequestFrom(turn.sender.Id())) {
    return turn.Reply(Notice("你已经向ID："_gbk + otherId, "发送好友申请了"_gbk));
  }
  if (!turn.Target().Exists()) {
    return turn.Reply(Notice("玩家不存在"_gbk, "请输入正确的ID"_gbk, "比如：添加好友 1"_gbk));
  }
  // A crossing request is turned down, so that two players have at most one open between them; the
  // sender should accept the one already there.
  if (own.HasRequestFrom(otherId)) return turn.Reply(Notice("该玩家已向你申请好友"_gbk));

  other.ReceiveRequest(turn.sender.Id());
  turn.Reply(Notice("发送好友申请成功"_gbk));
}

void ListFriendRequests(Turn& turn) {
  const std::vector<PlayerId> requesters = FriendRecord(turn.sender).Requesters(kMaxRequestsShown);
  if (requesters.empty()) return turn.Reply(Notice("还没有玩家申请好友"_gbk));

  Card card = Card::Titled(12, "好友申请列表"_gbk);
  for (const PlayerId& id : requesters) card.Line("修仙ID：{}"_gbk, id).Rule();
  turn.Reply(card);
}

void AcceptFriend(Turn& turn) {
  const FriendRecord own(turn.sender);
  const FriendRecord requester(turn.Target());
  if (!own.HasRequestFrom(turn.argument)) return turn.Reply(NoSuchRequest());
  // Either list may have filled up since the request was made, so both are checked again. A
  // refusal here leaves the request open for a later try.
  if (own.IsFull()) return turn.Reply(Notice("你的好友已达上限"_gbk, "添加失败"_gbk));
  if (requester.IsFull()) return turn.Reply(Notice("对方好友已达上限"_gbk, "添加失败"_gbk));

  own.Accept(requester);
  turn.Reply(Notice("同意好友成功"_gbk));
}

void RefuseFriend(Turn& turn) {
  const FriendRecord own(turn.sender);
  if (!own.HasRequestFrom(turn.argument)) return turn.Reply(NoSuchRequest());

  own.CloseRequest(turn.argument);
  turn.Reply(Notice("拒绝好友成功"_gbk));
}

void ListFriends(Turn& turn) {
  const FriendRecord own(turn.sender);
  const std::vector<PlayerId> friends = own.Friends();
  if (friends.empty()) return turn.Reply(Notice("你还没有好友"_gbk, "快去添加好友吧"_gbk));

  Card card = Card::Titled(12, "修仙好友列表"_gbk);
  for (const PlayerId& id : friends) {
    card.Line("修仙ID：{}"_gbk, id).Line("亲密度：{}"_gbk, own.Intimacy(id)).Rule();
  }
  turn.Reply(card);
}

}  // namespace tarnvale
