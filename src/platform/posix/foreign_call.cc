#include "platform/foreign_call.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace tarnvale {

std::uintptr_t CallForeignFunction(std::uintptr_t address,
                                   std::span<const std::uintptr_t> arguments) {
  using Word = std::uintptr_t;
  using Function = Word (*)(Word, Word, Word, Word, Word, Word, Word, Word);

  // The caller owns the arguments here, so a callee simply never sees the surplus ones. Calling by
  // another type than the callee's is why the sanitizer's "function" check is off.
  std::array<Word, kMaxForeignArguments> words{};
  std::ranges::copy(arguments, words.begin());
  return std::apply(reinterpret_cast<Function>(address), words);
}

}  // namespace tarnvale
