/*
 * Checks that HostApi finds the host's functions through a JSON table and passes their arguments
 * in order. The harness host answers with the name of the called function and records the
 * arguments, so one lambda can check both result and call. The second test covers malformed tables
 * and unusable entries.
 */
#include "host/host_api.h"

#include <gmock/gmock.h>

#include "harness/data_files.h"
#include "harness/recording_host.h"

namespace tarnvale {
namespace {

using Convention = HostFunctions::Convention;

TEST(HostApi, ReachesEveryFunctionInEitherConvention) {
  const GbkText a("a");
  const GbkText b("b");
  const GbkText c("c");
  // Keys and values alternate: the first two elements make one pair, and all three leave a key
  // without a value.
  const std::array pairs = {"题"_gbk, "v\r\n\"/"_gbk, a};
  RecordingHost host;
  for (const auto convention : {Convention::kRemovesArguments, Convention::kLeavesArguments}) {
    // Loaded afresh for each convention, so no address from the other table can be called.
    HostApi api;
    ASSERT_TRUE(api.LoadTable(HostFunctions::ApiTable(convention)));
    const auto expect = [&](const GbkText& result, const HostCall& call) {
      EXPECT_EQ(result.ToUtf8(), call.function);
      EXPECT_THAT(host.Take(), testing::ElementsAre(call));
    };
    expect(api.OutputLog(a), {"输出日志", {"a"}});
    expect(api.GetBotId(), {"取机器人id", {}});
    expect(api.GetBotName(), {"取机器人名", {}});
    expect(api.GetBotAppId(), {"取机器人appid", {}});
    expect(api.SendGroupMessage(a, b, {}, c), {"发送群消息", {"a", "b", "", "c"}});
    expect(api.SendGroupArkThumbnail(a, {b, {}, {}, {}, {}, {}, c}),
           {"发送群缩略图ark", {"a", "b", "", "", "", "", "", "c"}});
    expect(api.SendGroupVoice(a, b, c), {"发送群语音", {"a", "b", "c"}});
    expect(api.SendGroupVideo(a, b), {"发送群视频", {"a", "b", ""}});
    expect(api.SendGroupRichMedia(a), {"发送群富媒体", {"a", "", ""}});
    // In the JSON text the line break, the quote and the slash all arrive escaped.
    expect(api.SendGroupMarkdown(
               a, {.templateId = b, .parameters = std::span(pairs).first(2), .keyboard = c}),
           {"发送群markdown", {"a", "", "b", R"([{"key":"题","value":"v\r\n\"\/"}])", "c", ""}});
    expect(api.SendPrivateMessage(a, b, {}, c), {"发送单聊消息", {"a", "b", "", "c"}});
    expect(api.SendPrivateVoice(a, b, c), {"发送单聊语音", {"a", "b", "c"}});
    expect(api.SendPrivateVideo(a, b, c), {"发送单聊视频", {"a", "b", "c"}});
    expect(api.SendPrivateRichMedia(a, b, c), {"发送单聊富媒体", {"a", "b", "c"}});
    // Three elements are no whole number of pairs, so the parameters arrive as an empty string.
    expect(api.SendPrivateMarkdown(a, {.second = b, .parameters = pairs, .sixth = c}),
           {"发送单聊markdown", {"a", "b", "", "", "", "c"}});
    expect(api.SendChannelMessage(a, b, c), {"发送频道消息", {"a", "b", "c", ""}});
    expect(api.GetLatestMessageId(), {"取最新消息id", {}});
    expect(api.RespondInteraction(a, -3), {"回应互动事件", {"a", "-3"}});
    expect(api.GetHostOnlineInfo(), {"取框架在线信息", {}});
    expect(api.GetCachedGroups(), {"取缓存全部群", {}});
    // These two give no text for expect to compare, so their calls are checked together, in order.
    api.SetLatestMessageId(a);
    EXPECT_TRUE(api.IsLoggedIn());
    EXPECT_EQ(host.Take(), (Calls{{"置最新消息id", {"a"}}, {"是否登录", {}}}));
  }
}

TEST(HostApi, TakesOnlyAnObjectAndSkipsWhatItLacks) {
  HostApi api;
  for (const char* text : {"", " ", "abc", "12", "[1]", "\"open", "{", "}"}) {
    EXPECT_FALSE(api.LoadTable(GbkText(text))) << text;
  }
  ASSERT_TRUE(api.LoadTable(R"({"发送群消息":0,"输出日志":"1234"})"_gbk));
  // One address is 0, one is a string and one is absent. The results are joined, so a single one
  // that is not empty fails the test.
  EXPECT_EQ(api.SendGroupMessage({}, {}) + api.OutputLog({}) + api.GetBotId(), GbkText());
  EXPECT_FALSE(api.IsLoggedIn());
}

}  // namespace
}  // namespace tarnvale
