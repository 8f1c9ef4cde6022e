/*
 * Builds its items anew on each call, so it holds no state but the player, and its answers follow
 * the transaction's latest writes. Accept changes the other player's friend list too, which is why
 * it takes a whole record and not just an id. The methods that write test neither the limit nor an
 * earlier friendship; that is left to the caller.
 */
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "game/store/id_list.h"
#include "game/store/player_record.h"

namespace tarnvale {

// One player's friends and the requests that they have received. Friendship is mutual and stays.
class FriendRecord {
 public:
  static constexpr int kMaxFriends = 50;

  explicit FriendRecord(PlayerRecord player) : player_(std::move(player)) {}

  std::vector<PlayerId> Friends() const { return FriendList().Ids(kMaxFriends); }
  bool IsFriend(const PlayerId& other) const { return FriendList().Contains(other); }
  // Goes by the stored count and not by the list, so the two must change together, as they do in
  // Befriend.
  bool IsFull() const { return FriendCount().Int32() >= kMaxFriends; }
  GbkText Intimacy(const PlayerId& other) const;

  // Oldest first.
  std::vector<PlayerId> Requesters(std::size_t count) const { return Requests().Ids(count); }
  bool HasRequestFrom(const PlayerId& requester) const { return Pending(requester).IsTrue(); }

  void ReceiveRequest(const PlayerId& requester) const;
  void Accept(const FriendRecord& requester) const;
  void CloseRequest(const PlayerId& requester) const;

 private:
  Item FriendsFile(const GbkText& key) const;
  Item RequestsFile(const GbkText& section, const GbkText& key) const;

  Item FriendCount() const { return FriendsFile("好友数量"_gbk); }
  IdList FriendList() const { return IdList(FriendsFile("我的好友"_gbk)); }
  IdList Requests() const { return IdList(RequestsFile("申请列表"_gbk, player_.Id())); }
  Item Pending(const PlayerId& requester) const;
  void Befriend(const PlayerId& other) const;

  PlayerRecord player_;
};

}  // namespace tarnvale
