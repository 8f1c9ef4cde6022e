/*
 * Holds a request twice, as a flag keyed by requester and receiver and as an entry in the
 * receiver's list; receiving sets both and closing clears both. Accepting updates the counts and
 * lists of both players, then closes the request.
 */
#include "game/store/friend_record.h"

namespace tarnvale {

Item FriendRecord::FriendsFile(const GbkText& key) const {
  return player_.OwnSection("修仙好友\\我的好友.ini"_gbk, key);
}

Item FriendRecord::RequestsFile(const GbkText& section, const GbkText& key) const {
  return {player_.Store(), "修仙好友\\好友申请.ini"_gbk, section, key};
}

Item FriendRecord::Pending(const PlayerId& requester) const {
  // The order tells the two directions apart: 7 asking 3 is 7-3, while 3 asking 7 is 3-7.
  const GbkText friendRequestKey = Format("{}-{}"_gbk, requester, player_.Id());
  return RequestsFile("申请中"_gbk, friendRequestKey);
}

GbkText FriendRecord::Intimacy(const PlayerId& other) const {
  const GbkText intimacy = player_.OwnSection("修仙好友\\好友亲密.ini"_gbk, other).Text();
  return intimacy.Empty() ? "0"_gbk : intimacy;
}

void FriendRecord::ReceiveRequest(const PlayerId& requester) const {
  Pending(requester).Set(true);
  Requests().Append(requester);
}

void FriendRecord::Accept(const FriendRecord& requester) const {
  Befriend(requester.player_.Id());
  requester.Befriend(player_.Id());
  CloseRequest(requester.player_.Id());
}

void FriendRecord::CloseRequest(const PlayerId& requester) const {
  Pending(requester).Set(false);
  // ReceiveRequest appends without looking for an earlier entry, so the removal is not limited to
  // one.
  Requests().Remove(requester, GbkText::kAll);
}

void FriendRecord::Befriend(const PlayerId& other) const {
  FriendCount().Add(1);
  FriendList().Append(other);
}

}  // namespace tarnvale
