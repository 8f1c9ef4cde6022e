#pragma once

#include <string>
#include <string_view>

#include "stand_in/system.h"
#include "support/gbk_text.h"

namespace tarnvale {

// The built plug-in, loaded and called through its exports as a host does. Texts are UTF-8 here.
class PluginModule {
 public:
  struct Greeting {
    int result;
    std::string name;
    std::string description;
  };
  using Utf8 = std::string_view;

  // Loads the module from this folder.
  explicit PluginModule(const Path& folder);

  Greeting Init(const GbkText& apiTable) const;
  void Enable() const;
  void Disable() const;
  void Uninit() const;
  int Setting() const;
  const char* GetPluginVersion() const;

  int GroupMessage(Utf8 group, Utf8 user, Utf8 messageId, Utf8 text) const;
  int FriendMessage(Utf8 user, Utf8 messageId, Utf8 text) const;
  int Event(Utf8 type, Utf8 group, Utf8 user, Utf8 interactionId = {}, Utf8 buttonData = {}) const;
  int GuildMessage(Utf8 text) const;

 private:
  template <typename Result, typename... Arguments>
  Result Call(const char* name, Arguments... arguments) const;
  template <typename... Texts>
  int CallWithTexts(const char* name, const Texts&... texts) const;

  SharedLibrary library_;
};

}  // namespace tarnvale
