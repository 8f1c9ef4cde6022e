/*
 * Sorts bot events by their type text and handles four of them. Whatever touches the store runs
 * inside a transaction; the welcome only reads its ids there and is sent afterwards, while the
 * answer to a compensation claim leaves through the outbox.
 */
#include "host/events.h"

#include <array>

#include "game/core/commands/rewards.h"
#include "game/core/dispatch.h"
#include "game/store/kick_log.h"
#include "game/store/player_registry.h"
#include "game/store/settings.h"

namespace tarnvale {
namespace {

using Code = InteractionAnswer::Code;
using SendMarkdown = GbkText (HostApi::*)(const GbkText&, const Markdown&) const;

// `send` selects the group or the private call, and `target` must be an id of the matching kind.
void Welcome(const GbkText& target, SendMarkdown send, const Transactor& transactor) {
  // Names and values alternate, so six texts make three pairs. An odd number would make HostApi
  // send no parameters at all.
  const std::array parameters = {
      "title"_gbk, "一起来玩修仙吖！\r\n "_gbk,              //
      "data1"_gbk, "欢迎来到修仙世界\r\n "_gbk,              //
      "data2"_gbk, "点击下方按钮，一起来玩修仙吧\r\n "_gbk,  //
  };
  Markdown welcome = {.parameters = parameters};
  JsonValue keyboard = JsonValue::MakeObject();
  const bool read = transactor.Run([&](Transaction& store, Outbox&) {
    welcome.templateId = Settings(store).WelcomeTemplateId().Text();
    keyboard.SetString("id"_gbk, Settings(store).WelcomeKeyboardId().Text());
  });
  // Without the template and keyboard ids there is nothing to send.
  if (!read) return;
  welcome.keyboard = keyboard.ToText({}, {.escaping = JsonEscaping::kRequired});
  (transactor.Host().*send)(target, welcome);
}

void RecordRemoval(const BotEvent& event, const Transactor& transactor) {
  transactor.Run([&](Transaction& store, Outbox&) {
    KickLog(store).Record({event.user, event.group});
  });
}

void PayCompensation(const BotEvent& event, const Transactor& transactor) {
  // An id that the registry cannot hold ends here, before anything is registered.
  if (!PlayerRegistry::CanHold(event.user)) return;
  const FrontEnd group = GroupFrontEnd(event.group, event.user, "0"_gbk);  // in reply to nothing
  const auto answer = [&](Code code) -> Outgoing {
    return InteractionAnswer{event.interactionId, code};
  };
  transactor.Run(
      [&](Transaction& store, Outbox& outbox) {
        // Registration and claim share one transaction, so a sender can claim without having
        // registered before.
        const auto card = ClaimCompensation(RegisterSender(group, Lead::kNone, store, outbox));
        // No card means that there was nothing left to claim: the button is answered with
        // kRepeated and the group gets no message.
        outbox.push_back(answer(card ? Code::kDone : Code::kRepeated));
        if (card) outbox.push_back(group.Reply(*card, Lead::kNone));
      },
      {answer(Code::kFailed)});
}

void AnswerButton(const BotEvent& event, const Transactor& transactor) {
  if (event.buttonData == "领取补偿"_gbk) {
    PayCompensation(event, transactor);
  } else if (event.buttonData == "回调事件-返回"_gbk) {
    // Nothing is stored for this button, so the host is called directly, without a transaction.
    transactor.Host().RespondInteraction(event.interactionId, static_cast<int>(Code::kFailed));
  }
}

}  // namespace

void HandleEvent(const BotEvent& event, const Transactor& transactor) {
  if (event.type == "GROUP_ADD_ROBOT"_gbk) {
    Welcome(event.group, &HostApi::SendGroupMarkdown, transactor);
  } else if (event.type == "FRIEND_ADD"_gbk) {
    Welcome(event.user, &HostApi::SendPrivateMarkdown, transactor);
  } else if (event.type == "GROUP_DEL_ROBOT"_gbk) {
    RecordRemoval(event, transactor);
  } else if (event.type == "INTERACTION_CREATE"_gbk) {
    AnswerButton(event, transactor);
  }
}

}  // namespace tarnvale
