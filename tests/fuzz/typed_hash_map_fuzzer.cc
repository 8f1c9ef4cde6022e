// Any form: it is refused, or gives a table that saves and loads again with the same entries.

#include "fuzz/require.h"
#include "support/typed_hash_map.h"

namespace tarnvale {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = std::as_bytes(std::span(data, size));
  TypedHashMap map;
  if (!map.Load(ByteSet(bytes.begin(), bytes.end()))) return 0;

  TypedHashMap again;
  Require(again.Load(map.Save()) && again.Count() == map.Count(), "a saved table did not load");
  for (const auto& [key, value] : map.Entries()) {
    Require(again.Get(key) == value, "a value changed");
  }
  return 0;
}

}  // namespace tarnvale
