#pragma once

#include "game/core/front_end.h"
#include "host/backup_thread.h"
#include "host/environment.h"
#include "host/events.h"
#include "host/host_api.h"
#include "host/settings_window.h"
#include "host/transactor.h"

namespace tarnvale {

// Everything that lives from Init to Uninit, behind the exports. After LoadHostTable any thread may
// call anything: messages and events are handled one at a time, and sent outside the lock.
class Plugin {
 public:
  explicit Plugin(Environment environment);

  bool LoadHostTable(const GbkText& apiTable) { return hostApiInstance_.LoadTable(apiTable); }
  GbkText Description() const;

  // Prepares the data folder, and starts the backup if it is switched on.
  void Enable();
  void Disable() { backup_.Stop(); }
  void Uninit() { backup_.Close(); }
  bool CanBeDestroyedHere() const { return !backup_.IsOwnThread(); }

  void GroupCommandHandler(const GroupOpenId& group, const UserOpenId& user,
                           const MessageId& message, const GbkText& text) const {
    HandleChat(GroupFrontEnd(group, user, message), text);
  }
  void FriendCommandHandler(const UserOpenId& user, const MessageId& message,
                            const GbkText& text) const {
    HandleChat(PrivateFrontEnd(user, message), text);
  }
  void EventHandler(const BotEvent& event) const { HandleEvent(event, transactor_); }

  SettingsWindow Window() { return {transactor_, backup_}; }

 private:
  void HandleChat(const FrontEnd& from, const GbkText& text) const;

  Environment environment_;
  HostApi hostApiInstance_;
  GameStore store_;
  Transactor transactor_;
  BackupThread backup_;  // last, so that it ends before what it uses
};

}  // namespace tarnvale
