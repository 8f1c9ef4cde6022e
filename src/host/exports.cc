// The ten functions that the host calls. Texts are GBK, and a null pointer is the empty text.

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

#include "game/store/data_folder.h"
#include "host/plugin.h"
#include "platform/foreign_call.h"
#include "platform/library_hold.h"

namespace tarnvale {
namespace {

constexpr std::size_t kHostBufferSize = 256;

// How many calls of the host are under way.
std::atomic<int> callCount = 0;

struct CountedCall {
  CountedCall() { ++callCount; }
  ~CountedCall() { --callCount; }
};

// Holds the plug-in from Init to Uninit. A call that is under way keeps it alive beyond that.
class Instance {
 public:
  Instance() : plugin_() {}
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  // Leaves the plug-in be: a host that quits without Uninit has had its threads killed by now,
  // and waiting for the backup thread would hang it.
  ~Instance() {}  // NOLINT(modernize-use-equals-default)

  std::shared_ptr<Plugin> Get() {
    const std::lock_guard lock(mutex_);
    return plugin_;
  }

  void Replace(std::shared_ptr<Plugin> plugin) {
    const std::lock_guard replacing(replacing_);
    std::unique_lock lock(mutex_);
    const std::shared_ptr<Plugin> previous = std::exchange(plugin_, std::move(plugin));
    // Calls for a successor wait until the files are free. Without one they leave at once.
    if (!plugin_) lock.unlock();
    if (previous) previous->Uninit();
    // A call that has waited for our locks holds no plug-in, and needs a moment to leave.
    if (callCount > 1) const LibraryHold moment;
  }

 private:
  std::mutex replacing_;
  std::mutex mutex_;
  union {
    std::shared_ptr<Plugin> plugin_;  // NOLINT(readability-identifier-naming)
  };
};

Instance instance;

// No exception may reach the host, which is not C++. In practice it would be a lack of memory.
template <typename Body>
int Guarded(Body body) noexcept {
  const CountedCall call;
  try {
    return body() ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

// Gives 0. Before Init and after Uninit there is nothing to call.
template <typename Body>
int WithPlugin(Body body) noexcept {
  return Guarded([&] {
    if (const std::shared_ptr<Plugin> plugin = instance.Get()) body(*plugin);
    return false;
  });
}

void CopyToHost(const GbkText& text, char* buffer) {
  const GbkText fitting = text.Truncated(kHostBufferSize - 1);
  if (buffer != nullptr) std::memcpy(buffer, fitting.Bytes().c_str(), fitting.Size() + 1);
}

using Text = const char*;
GbkText Own(Text text) { return GbkText::FromCString(text); }

}  // namespace

extern "C" {

int TARNVALE_STDCALL Init(char* nameBuffer, char* descriptionBuffer, Text apiTable) {
  return Guarded([&] {
    const auto plugin = std::make_shared<Plugin>(Environment());
    const bool loaded = plugin->LoadHostTable(Own(apiTable));
    instance.Replace(plugin);
    CopyToHost(PluginName(), nameBuffer);
    CopyToHost(plugin->Description(), descriptionBuffer);
    return loaded;
  });
}

int TARNVALE_STDCALL Enable() {
  return WithPlugin([](Plugin& plugin) { plugin.Enable(); });
}

int TARNVALE_STDCALL Disable() {
  return WithPlugin([](Plugin& plugin) { plugin.Disable(); });
}

int TARNVALE_STDCALL Uninit() {
  return Guarded([] {
    instance.Replace(nullptr);
    return false;
  });
}

int TARNVALE_STDCALL Setting() {
  return Guarded([] {
    const std::shared_ptr<Plugin> plugin = instance.Get();
    return plugin && ShowSettingsWindow(plugin->Window());
  });
}

Text TARNVALE_STDCALL GetPluginVersion() { return "1.2.7"; }

int TARNVALE_STDCALL onGroupMsg(Text, Text group, Text user, Text message, Text text, Text, Text) {
  return WithPlugin([&](Plugin& plugin) {
    plugin.GroupCommandHandler(Own(group), Own(user), Own(message), Own(text));
  });
}

int TARNVALE_STDCALL onFriendMsg(Text, Text user, Text message, Text text, Text, Text, Text) {
  return WithPlugin(
      [&](Plugin& plugin) { plugin.FriendCommandHandler(Own(user), Own(message), Own(text)); });
}

int TARNVALE_STDCALL onEventMsg(Text, Text type, Text group, Text user, Text interaction,
                                Text buttonData, Text) {
  return WithPlugin([&](Plugin& plugin) {
    plugin.EventHandler({Own(type), Own(group), Own(user), Own(interaction), Own(buttonData)});
  });
}

int TARNVALE_STDCALL onGuildMsg(Text, Text, Text, Text, Text, Text, Text, Text, Text, Text) {
  return 0;
}

}  // extern "C"
}  // namespace tarnvale
