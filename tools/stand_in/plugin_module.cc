#include "stand_in/plugin_module.h"

#include <array>

#include "platform/foreign_call.h"

namespace tarnvale {

PluginModule::PluginModule(const Path& folder) : library_(folder / TARNVALE_MODULE_NAME) {}

template <typename Result, typename... Arguments>
Result PluginModule::Call(const char* name, Arguments... arguments) const {
  using Export = Result(TARNVALE_STDCALL*)(Arguments...);
  return reinterpret_cast<Export>(library_.Find(name))(arguments...);
}

// An empty text goes as a null pointer, which a host is free to do.
template <typename... Texts>
int PluginModule::CallWithTexts(const char* name, const Texts&... texts) const {
  const auto pointer = [](const GbkText& text) {
    return text.Empty() ? nullptr : text.Bytes().c_str();
  };
  return Call<int>(name, pointer(GbkText::FromUtf8(texts))...);
}

PluginModule::Greeting PluginModule::Init(const GbkText& apiTable) const {
  std::array<char, 256> name{};
  std::array<char, 256> description{};
  const int result = Call<int>("Init", name.data(), description.data(), apiTable.Bytes().c_str());
  return {result, GbkText(name.data()).ToUtf8(), GbkText(description.data()).ToUtf8()};
}

void PluginModule::Enable() const { Call<int>("Enable"); }
void PluginModule::Disable() const { Call<int>("Disable"); }
void PluginModule::Uninit() const { Call<int>("Uninit"); }
int PluginModule::Setting() const { return Call<int>("Setting"); }
const char* PluginModule::GetPluginVersion() const { return Call<const char*>("GetPluginVersion"); }

int PluginModule::GroupMessage(Utf8 group, Utf8 user, Utf8 messageId, Utf8 text) const {
  return CallWithTexts("onGroupMsg", "", group, user, messageId, text, "", "");
}

int PluginModule::FriendMessage(Utf8 user, Utf8 messageId, Utf8 text) const {
  return CallWithTexts("onFriendMsg", "", user, messageId, text, "", "", "");
}

int PluginModule::Event(Utf8 type, Utf8 group, Utf8 user, Utf8 interactionId,
                        Utf8 buttonData) const {
  return CallWithTexts("onEventMsg", "", type, group, user, interactionId, buttonData, "");
}

int PluginModule::GuildMessage(Utf8 text) const {
  return CallWithTexts("onGuildMsg", text, text, text, text, text, text, text, text, text, text);
}

}  // namespace tarnvale
