#pragma once

#include <memory>
#include <optional>
#include <stop_token>

#include "game/core/front_end.h"
#include "host/backup_thread.h"
#include "host/environment.h"
#include "host/events.h"
#include "host/host_api.h"
#include "host/settings_window.h"
#include "host/transactor.h"
#include "platform/library_hold.h"

namespace tarnvale {

// Everything that lives from Init to Uninit, behind the exports. After LoadHostTable any thread may
// call anything: messages and events are handled one at a time, and sent outside the lock.
// Each call holds it through a shared_ptr for as long as the call lasts.
class Plugin : public std::enable_shared_from_this<Plugin> {
 public:
  explicit Plugin(Environment environment);

  bool LoadHostTable(const GbkText& apiTable) { return hostApiInstance_.LoadTable(apiTable); }
  GbkText Description() const;

  // Prepares the data folder, and starts the backup if it is switched on.
  void Enable();
  void Disable() { backup_.Stop(); }
  // Lets go of the files for good and tells the window to close. It waits for work on the files,
  // never for a host function: whoever is still inside keeps the plug-in, and it the library.
  void Uninit();

  void GroupCommandHandler(const GroupOpenId& group, const UserOpenId& user,
                           const MessageId& message, const GbkText& text) const {
    HandleChat(GroupFrontEnd(group, user, message), text);
  }
  void FriendCommandHandler(const UserOpenId& user, const MessageId& message,
                            const GbkText& text) const {
    HandleChat(PrivateFrontEnd(user, message), text);
  }
  void EventHandler(const BotEvent& event) const { HandleEvent(event, transactor_); }

  SettingsWindow Window() { return {transactor_, backup_, closing_.get_token()}; }

 private:
  void HandleChat(const FrontEnd& from, const GbkText& text) const;

  std::optional<LibraryHold> library_;  // first, so that it ends after all the rest
  std::stop_source closing_;
  Environment environment_;
  HostApi hostApiInstance_;
  GameStore store_;
  Transactor transactor_;
  BackupThread backup_;  // last, so that it ends before what it uses
};

}  // namespace tarnvale
