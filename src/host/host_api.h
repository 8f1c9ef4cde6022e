#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "support/gbk_text.h"
#include "support/json/json_value.h"

namespace tarnvale {

// A message built from one of the host's templates.
struct Markdown {
  GbkText second{};  // of unknown use to the host, like `sixth`
  GbkText templateId{};
  std::span<const GbkText> parameters{};  // key, value, key, value...
  GbkText keyboard{};
  GbkText sixth{};
};

// The host's functions, found by their Chinese names in the table that it hands to Init. A function
// that the table lacks is skipped and gives the empty result. Once the table is loaded, any thread
// may call.
class HostApi {
 public:
  using Text = const GbkText&;

  // True for a JSON object, whose members give the addresses.
  bool LoadTable(Text json);

  GbkText OutputLog(Text line) const;
  bool IsLoggedIn() const;
  GbkText GetBotId() const;
  GbkText GetBotName() const;
  GbkText GetBotAppId() const;

  GbkText SendGroupMessage(Text group, Text text, Text third = {}, Text messageId = {}) const;
  GbkText SendGroupArkThumbnail(Text group, const std::array<GbkText, 7>& fields) const;
  GbkText SendGroupVoice(Text group, Text second = {}, Text third = {}) const;
  GbkText SendGroupVideo(Text group, Text second = {}, Text third = {}) const;
  GbkText SendGroupRichMedia(Text group, Text second = {}, Text third = {}) const;
  GbkText SendGroupMarkdown(Text group, const Markdown& message) const;

  GbkText SendPrivateMessage(Text user, Text text, Text third = {}, Text messageId = {}) const;
  GbkText SendPrivateVoice(Text user, Text second = {}, Text third = {}) const;
  GbkText SendPrivateVideo(Text user, Text second = {}, Text third = {}) const;
  GbkText SendPrivateRichMedia(Text user, Text second = {}, Text third = {}) const;
  GbkText SendPrivateMarkdown(Text user, const Markdown& message) const;

  GbkText SendChannelMessage(Text channel, Text text, Text third = {}, Text messageId = {}) const;
  GbkText GetLatestMessageId() const;
  void SetLatestMessageId(Text messageId) const;
  GbkText RespondInteraction(Text interactionId, std::int32_t code) const;
  GbkText GetHostOnlineInfo() const;
  GbkText GetCachedGroups() const;

 private:
  template <typename... Arguments>
  std::uintptr_t Call(Text name, const Arguments&... arguments) const;
  template <typename... Arguments>
  GbkText CallForText(Text name, const Arguments&... arguments) const;
  GbkText SendMarkdown(Text name, Text target, const Markdown& message) const;

  JsonValue table_;
};

}  // namespace tarnvale
