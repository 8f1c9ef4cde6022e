#include "host/transactor.h"

#include "support/paths.h"

namespace tarnvale {
namespace {

struct Sender {
  const HostApi& host;

  void operator()(const GroupMessage& message) const {
    host.SendGroupMessage(message.group, message.text, {}, message.inReplyTo);
  }
  void operator()(const PrivateMessage& message) const {
    host.SendPrivateMessage(message.user, message.text, {}, message.inReplyTo);
  }
  void operator()(const LogLine& line) const { host.OutputLog(line.text); }
  void operator()(const InteractionAnswer& answer) const {
    host.RespondInteraction(answer.interactionId, static_cast<std::int32_t>(answer.code));
  }
};

}  // namespace

bool Transactor::Run(const Work& work, const Outbox& onFailure) const {
  Outbox outbox;
  const CommitResult result = [&] {
    Transaction transaction(store_);
    work(transaction, outbox);
    return transaction.Commit();
  }();

  if (result.trouble) {
    const Path name = result.trouble->lexically_relative(store_.Folder());
    host_.OutputLog("『修仙数据』→读写失败："_gbk + FromPath(name));
  }
  for (const Outgoing& outgoing : result.stored ? outbox : onFailure) {
    std::visit(Sender{host_}, outgoing);
  }
  return result.stored;
}

}  // namespace tarnvale
