#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/gbk_text.h"

namespace tarnvale {

// One call of the plug-in to its host, in UTF-8.
struct HostCall {
  std::string function;
  std::vector<std::string> arguments;

  bool operator==(const HostCall&) const = default;
};

// The twenty-two functions of a host. Each hands its call to the listener, on the caller's thread,
// and returns its own name. They are plain functions, so only one such object may live at a time.
class HostFunctions {
 public:
  // The two differ on Windows only.
  enum class Convention { kRemovesArguments, kLeavesArguments };
  using Listener = std::function<void(const HostCall&)>;

  explicit HostFunctions(Listener listener);
  HostFunctions(const HostFunctions&) = delete;
  HostFunctions& operator=(const HostFunctions&) = delete;
  ~HostFunctions();

  // The JSON to hand to Init.
  static GbkText ApiTable(Convention convention = Convention::kRemovesArguments);

 private:
  Listener listener_;
};

}  // namespace tarnvale
