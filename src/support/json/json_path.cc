#include "support/json/json_path.h"

#include <optional>
#include <utility>

#include "support/json/json_scalars.h"

namespace tarnvale {
namespace {

std::int32_t ReadIndex(std::u16string_view text) {
  const bool isNumber = text.find_first_of(u"-0123456789") == 0;
  return isNumber ? static_cast<std::int32_t>(ParseInt64Text(text)) : 0;
}

JsonNodePtr EnsureMember(JsonNode& object, std::u16string_view key) {
  JsonNodePtr member = FindMember(object, key);
  if (!member) {
    member = CreateNullNode();
    PutMember(object, key, member);
  }
  return member;
}

}  // namespace

std::vector<PathSegment> ParsePath(std::u16string_view path) {
  std::vector<PathSegment> segments;
  std::u16string name;
  std::optional<std::size_t> indexStart;
  const auto endName = [&] {
    if (!name.empty()) segments.emplace_back(std::exchange(name, {}));
  };

  for (std::size_t at = 0; at < path.size(); ++at) {
    const char16_t c = path[at];
    if (c == u'\\' && path.substr(at + 1, 1).find_first_of(u".[]\\") == 0) {
      name += path[++at];
    } else if (c == u'.') {
      endName();
    } else if (c == u'[') {
      endName();
      indexStart = at + 1;
    } else if (c == u']' && indexStart) {
      segments.emplace_back(ReadIndex(path.substr(*indexStart, at - *indexStart)));
      name.clear();
    } else {
      name += c;
    }
  }
  endName();
  return segments;
}

JsonNodePtr ResolvePath(JsonNodePtr node, std::u16string_view path) {
  for (const PathSegment& segment : ParsePath(path)) {
    if (!node) break;
    const auto* index = std::get_if<std::int32_t>(&segment);
    node = index != nullptr ? node->Children().Get(*index)
                            : FindMember(*node, std::get<std::u16string>(segment));
  }
  return node;
}

JsonNodePtr ResolvePathCreate(JsonNodePtr node, std::u16string_view path) {
  for (const PathSegment& segment : ParsePath(path)) {
    if (!node) break;
    const auto* index = std::get_if<std::int32_t>(&segment);
    node = index != nullptr ? EnsureItem(*node, *index)
                            : EnsureMember(*node, std::get<std::u16string>(segment));
  }
  return node;
}

}  // namespace tarnvale
