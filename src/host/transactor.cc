#include "host/transactor.h"

#include <exception>
#include <optional>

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

// No result once the store is closed.
std::optional<CommitResult> Transact(GameStore& store, const Transactor::Work& work,
                                     Outbox& outbox) {
  try {
    Transaction transaction(store);
    if (transaction.StoreIsClosed()) return std::nullopt;
    work(transaction, outbox);
    return transaction.Commit();
  } catch (const std::exception&) {  // in practice a lack of memory
    return CommitResult{.stored = false};
  }
}

}  // namespace

void Transactor::Send(const Outgoing& outgoing) const {
  escort_([&] { std::visit(Sender{host_}, outgoing); });
}

bool Transactor::Run(const Work& work, const Outbox& onFailure) const {
  Outbox outbox;
  const std::optional<CommitResult> result = Transact(store_, work, outbox);
  if (!result) return false;

  if (result->trouble) {
    const Path name = result->trouble->lexically_relative(store_.Folder());
    Send(LogLine{"『修仙数据』→读写失败："_gbk + FromPath(name)});
  }
  for (const Outgoing& outgoing : result->stored ? outbox : onFailure) Send(outgoing);
  return result->stored;
}

}  // namespace tarnvale
