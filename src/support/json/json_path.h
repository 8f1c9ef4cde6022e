#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "support/json/json_node.h"

// A path names a node from another: a.b[1].c. A backslash makes ".", "[", "]" or itself an
// ordinary character. The empty path names the node itself, and a null node leads nowhere.

namespace tarnvale {

using PathSegment = std::variant<std::u16string, std::int32_t>;

std::vector<PathSegment> ParsePath(std::u16string_view path);

// Changes nothing; null when there is no such node. An index on an object counts its members.
JsonNodePtr ResolvePath(JsonNodePtr node, std::u16string_view path);

// Creates what is missing, and turns each node on the way into the container that the path
// needs. Null only for a negative index.
JsonNodePtr ResolvePathCreate(JsonNodePtr node, std::u16string_view path);

inline bool PathExists(const JsonNodePtr& node, std::u16string_view path) {
  return ResolvePath(node, path) != nullptr;
}

}  // namespace tarnvale
