/*
 * Stands in for the host's side of the plug-in interface. For each function the host offers, a
 * template makes a real function that reports its name and arguments to the current listener and
 * returns its own name as the answer. ApiTable gives the plug-in these functions as JSON, from GBK
 * name to address. A HostFunctions object must exist while they are called, since they reach the
 * listener through a pointer shared by the whole file.
 */
#include "stand_in/host_functions.h"

#include <cstdint>
#include <utility>

#include "platform/foreign_call.h"
#include "support/json/json_value.h"

namespace tarnvale {
namespace {

using Convention = HostFunctions::Convention;
using Text = const char*;

// The plug-in calls bare addresses, which cannot carry an object, so the listener is found here.
// There is one place for it, so a second HostFunctions would take over from the first.
const HostFunctions::Listener* currentListener = nullptr;

// The plug-in may pass a null text, which a string cannot be built from.
std::string Show(Text text) { return text != nullptr ? GbkText(text).ToUtf8() : "(null)"; }
std::string Show(std::int32_t number) { return std::to_string(number); }

// The name is part of the type, so functions with the same arguments still become separate ones
// with separate addresses.
template <Utf8Literal Name, typename... Arguments>
struct Function {
  static const GbkText& GbkName() { return operator""_gbk<Name>(); }

  static Text Leaving(Arguments... arguments) {
    (*currentListener)({Name.bytes.data(), {Show(arguments)...}});
    // The caller gets a bare pointer, so it must point to text that outlives this call; a local
    // string would be gone by then.
    return GbkName().Bytes().c_str();
  }
  // The same work under the other calling convention, in which the called function takes the
  // arguments off the stack.
  static Text TARNVALE_STDCALL Removing(Arguments... arguments) { return Leaving(arguments...); }

  static void AddTo(JsonValue& table, Convention convention) {
    const auto address = convention == Convention::kRemovesArguments
                             ? reinterpret_cast<std::uintptr_t>(&Removing)
                             : reinterpret_cast<std::uintptr_t>(&Leaving);
    table.SetInt64(GbkName(), static_cast<std::int64_t>(address));
  }
};

template <typename... Functions>
GbkText TableOf(Convention convention) {
  // The functions are added in the order they are listed, with their addresses stored as integers.
  JsonValue table = JsonValue::MakeObject();
  (Functions::AddTo(table, convention), ...);
  return table.ToText();
}

}  // namespace

HostFunctions::HostFunctions(Listener listener) : listener_(std::move(listener)) {
  // Points to the member, not to the parameter, which ends with the constructor.
  currentListener = &listener_;
}

HostFunctions::~HostFunctions() { currentListener = nullptr; }

// The argument lists must match what the plug-in passes. A wrong count would read stray values
// and, where the function removes its arguments, leave the caller's stack out of balance.
GbkText HostFunctions::ApiTable(Convention convention) {
  // clang-format off
  return TableOf<
      Function<"输出日志", Text>,
      Function<"是否登录">,
      Function<"取机器人id">,
      Function<"取机器人名">,
      Function<"取机器人appid">,
      Function<"发送群消息", Text, Text, Text, Text>,
      Function<"发送群缩略图ark", Text, Text, Text, Text, Text, Text, Text, Text>,
      Function<"发送群语音", Text, Text, Text>,
      Function<"发送群视频", Text, Text, Text>,
      Function<"发送群富媒体", Text, Text, Text>,
      Function<"发送群markdown", Text, Text, Text, Text, Text, Text>,
      Function<"发送单聊消息", Text, Text, Text, Text>,
      Function<"发送单聊语音", Text, Text, Text>,
      Function<"发送单聊视频", Text, Text, Text>,
      Function<"发送单聊富媒体", Text, Text, Text>,
      Function<"发送单聊markdown", Text, Text, Text, Text, Text, Text>,
      Function<"发送频道消息", Text, Text, Text, Text>,
      Function<"取最新消息id">,
      Function<"置最新消息id", Text>,
      Function<"回应互动事件", Text, std::int32_t>,
      Function<"取框架在线信息">,
      Function<"取缓存全部群">>(convention);
  // clang-format on
}

}  // namespace tarnvale
