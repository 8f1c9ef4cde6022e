#pragma once

#include <cstddef>
#include <string>

#include "support/json/json_node.h"
#include "support/json/json_scalars.h"

namespace tarnvale {

using TextBuilder = std::u16string;

// Appends the node's text. Pretty text gives each member a line, indented by a tab per level of
// `depth`; arrays are never broken over lines.
void WriteJson(const JsonNode& node, TextBuilder& out, bool pretty = false, std::size_t depth = 0,
               JsonEscaping escaping = JsonEscaping::kUsual);

}  // namespace tarnvale
