// Any text: an error leaves the root empty, and a tree is sound enough to copy, write and merge.

#include "fuzz/require.h"
#include "support/json/json_value.h"

namespace tarnvale {
namespace {

void CheckLinks(const JsonNode& node) {
  for (const JsonNodePtr& child : node.Children()) {
    Require(child->parent == &node, "a child has another parent");
    Require(node.Type() == JsonType::kArray || FindMember(node, child->key) == child,
            "a member cannot be found");
    CheckLinks(*child);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text(data, data + size);
  const bool decodeUnicode = size % 2 == 0;
  JsonValue json;
  Require(json.ParseW(text, decodeUnicode) || json.CountAtW() == 0, "an error left contents");
  CheckLinks(*json.GetRoot());
  json.ToTextW({}, {.pretty = true});
  json.GetInt64W(u"[0]");
  json.ExistsW(text);

  JsonValue copy = json.CloneAtW();
  Require(copy.CountAtW() == json.CountAtW(), "a copy differs");
  copy.ParseAtW({}, text, {.decodeUnicode = !decodeUnicode, .addNew = true});
  CheckLinks(*copy.GetRoot());
  return 0;
}

}  // namespace tarnvale
