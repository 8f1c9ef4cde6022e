/*
 * Calls the host's functions by address. LoadTable takes a JSON object that maps function names to
 * addresses, and has to succeed before the other methods can reach anything. The public methods
 * pass a name and arguments to Call, mostly by way of CallForText, which reads the result as a
 * text. Call looks up the address, turns each argument into one machine word and makes the foreign
 * call.
 */
#include "host/host_api.h"

#include <tuple>

#include "platform/foreign_call.h"
#include "support/format.h"

namespace tarnvale {
namespace {

// The word only borrows the text's buffer, so the text must stay alive and unchanged until the
// host function returns.
std::uintptr_t ToWord(const GbkText& text) {
  return reinterpret_cast<std::uintptr_t>(text.Bytes().c_str());
}

// A negative number wraps around: -1 becomes a word with all bits set.
std::uintptr_t ToWord(std::int32_t number) { return static_cast<std::uintptr_t>(number); }

// [{"key":...,"value":...},...], or the empty text unless the list holds whole pairs.
GbkText ParameterText(std::span<const GbkText> parameters) {
  if (parameters.empty() || parameters.size() % 2 != 0) return {};
  JsonValue pairs = JsonValue::MakeArray();
  // `i` counts pairs, not texts. For six texts it runs from 0 to 2, and the last round puts texts
  // 4 and 5 at [2].key and [2].value.
  for (std::size_t i = 0; i < parameters.size() / 2; ++i) {
    pairs.SetString(Format("[{}].key"_gbk, i), parameters[2 * i]);
    pairs.SetString(Format("[{}].value"_gbk, i), parameters[2 * i + 1]);
  }
  return pairs.ToText();
}

}  // namespace

bool HostApi::LoadTable(Text json) {
  // The parser leaves the root's type alone for some texts, so it must not start as an object.
  table_ = JsonValue::MakeNull();
  // Valid JSON is not enough: an array such as [1] parses but has no function names to look up.
  return table_.Parse(json) && table_.TypeAt() == JsonType::kObject;
}

// The name serves only for the lookup and is not passed on. The arguments reach the host in the
// order given here, so that order must match the host function's own.
template <typename... Arguments>
std::uintptr_t HostApi::Call(Text name, const Arguments&... arguments) const {
  static_assert(sizeof...(arguments) <= kMaxForeignArguments);
  const auto address = static_cast<std::uintptr_t>(table_.GetInt64(name));
  // Address 0 is not called. The caller gets 0, which reads as false or as a null text.
  if (address == 0) return 0;
  // These words may point into the arguments, which the caller's full expression keeps alive until
  // the call is over.
  const std::array<std::uintptr_t, sizeof...(arguments)> words = {ToWord(arguments)...};
  return CallForeignFunction(address, words);
}

// A null result becomes the empty text, so callers cannot tell it from a function that the table
// lacks. Use this only for host functions that return a text pointer, since the word is read as
// one.
template <typename... Arguments>
GbkText HostApi::CallForText(Text name, const Arguments&... arguments) const {
  return GbkText::FromCString(reinterpret_cast<const char*>(Call(name, arguments...)));
}

// Group and private markdown share this order of six arguments and differ only in the function
// name and the kind of target.
GbkText HostApi::SendMarkdown(Text name, Text target, const Markdown& message) const {
  return CallForText(name, target, message.second, message.templateId,
                     ParameterText(message.parameters), message.keyboard, message.sixth);
}

GbkText HostApi::OutputLog(Text line) const { return CallForText("输出日志"_gbk, line); }
// Only the low 32 bits count, because a function that returns a 32-bit value may leave anything in
// the upper half of a 64-bit register. A word of 0x100000000 therefore means not logged in.
bool HostApi::IsLoggedIn() const { return static_cast<std::uint32_t>(Call("是否登录"_gbk)) != 0; }
GbkText HostApi::GetBotId() const { return CallForText("取机器人id"_gbk); }
GbkText HostApi::GetBotName() const { return CallForText("取机器人名"_gbk); }
GbkText HostApi::GetBotAppId() const { return CallForText("取机器人appid"_gbk); }

GbkText HostApi::SendGroupMessage(Text group, Text text, Text third, Text messageId) const {
  return CallForText("发送群消息"_gbk, group, text, third, messageId);
}

// The array is spread into separate arguments, so the host function receives eight words: the
// group and the seven fields in their order.
GbkText HostApi::SendGroupArkThumbnail(Text group, const std::array<GbkText, 7>& fields) const {
  return std::apply(
      [&](const auto&... field) { return CallForText("发送群缩略图ark"_gbk, group, field...); },
      fields);
}

GbkText HostApi::SendGroupVoice(Text group, Text second, Text third) const {
  return CallForText("发送群语音"_gbk, group, second, third);
}

GbkText HostApi::SendGroupVideo(Text group, Text second, Text third) const {
  return CallForText("发送群视频"_gbk, group, second, third);
}

GbkText HostApi::SendGroupRichMedia(Text group, Text second, Text third) const {
  return CallForText("发送群富媒体"_gbk, group, second, third);
}

GbkText HostApi::SendGroupMarkdown(Text group, const Markdown& message) const {
  return SendMarkdown("发送群markdown"_gbk, group, message);
}

GbkText HostApi::SendPrivateMessage(Text user, Text text, Text third, Text messageId) const {
  return CallForText("发送单聊消息"_gbk, user, text, third, messageId);
}

GbkText HostApi::SendPrivateVoice(Text user, Text second, Text third) const {
  return CallForText("发送单聊语音"_gbk, user, second, third);
}

GbkText HostApi::SendPrivateVideo(Text user, Text second, Text third) const {
  return CallForText("发送单聊视频"_gbk, user, second, third);
}

GbkText HostApi::SendPrivateRichMedia(Text user, Text second, Text third) const {
  return CallForText("发送单聊富媒体"_gbk, user, second, third);
}

GbkText HostApi::SendPrivateMarkdown(Text user, const Markdown& message) const {
  return SendMarkdown("发送单聊markdown"_gbk, user, message);
}

GbkText HostApi::SendChannelMessage(Text channel, Text text, Text third, Text messageId) const {
  return CallForText("发送频道消息"_gbk, channel, text, third, messageId);
}

GbkText HostApi::GetLatestMessageId() const { return CallForText("取最新消息id"_gbk); }
// Goes through Call, so the returned word is dropped and never read as a text pointer.
void HostApi::SetLatestMessageId(Text messageId) const { Call("置最新消息id"_gbk, messageId); }

// The code travels as a number in its own word, not as a pointer to digits.
GbkText HostApi::RespondInteraction(Text interactionId, std::int32_t code) const {
  return CallForText("回应互动事件"_gbk, interactionId, code);
}

GbkText HostApi::GetHostOnlineInfo() const { return CallForText("取框架在线信息"_gbk); }
GbkText HostApi::GetCachedGroups() const { return CallForText("取缓存全部群"_gbk); }

}  // namespace tarnvale
