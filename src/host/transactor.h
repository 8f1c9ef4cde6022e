#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "game/core/outbox.h"
#include "game/store/game_store.h"
#include "host/host_api.h"

namespace tarnvale {

// The one road between the store and the host: lock, work, commit, unlock, send.
// Any thread may call, also from within a host function.
class Transactor {
 public:
  using Work = std::function<void(Transaction& store, Outbox& outbox)>;
  // Makes, or drops, each call to the host, for one who must know when a thread is in there.
  using Escort = std::function<void(const std::function<void()>& call)>;

  Transactor(GameStore& store, const HostApi& host) : store_(store), host_(host) {}
  Transactor(const Transactor& other, Escort escort)
      : store_(other.store_), host_(other.host_), escort_(std::move(escort)) {}

  // True when all that the work read was readable and all that it wrote is stored. Otherwise, also
  // when it throws, `onFailure` is sent in place of its outbox. Trouble with a file goes to the
  // host's log. On a closed store nothing runs and nothing is sent, as for any call after Uninit.
  bool Run(const Work& work, const Outbox& onFailure = {}) const;

  // Runs a look-up alone and gives its result, which is of an empty file where the real one
  // cannot be read.
  template <typename LookUp>
  auto Read(LookUp lookUp) const {
    std::invoke_result_t<LookUp, Transaction&> result{};
    Run([&](Transaction& store, Outbox&) { result = lookUp(store); });
    return result;
  }

  void Send(const Outgoing& outgoing) const;
  const HostApi& Host() const { return host_; }

 private:
  GameStore& store_;
  const HostApi& host_;
  Escort escort_ = [](const auto& call) { call(); };
};

}  // namespace tarnvale
