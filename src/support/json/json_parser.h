#pragma once

#include <cstddef>
#include <string_view>

#include "support/json/json_node.h"

namespace tarnvale {

enum class JsonError {
  kNone = 0,
  kNoRoot = -2,
  kTooDeep = -3,
  kMissingName = -4,
  kUnbalanced = -5,
  kTrailingComma = -7,
  kColonInArray = -8,
};

inline constexpr std::size_t kMaxJsonDepth = 512;

struct JsonParseOptions {
  bool decodeUnicode = false;
  // For a piece of a document: names must be quoted, and a scalar on its own is not read.
  bool fragment = false;
};

// Reads the text into an existing node, which an error leaves empty; the empty text changes
// nothing. Lenient: single quotes and bare names pass, empty array elements are skipped, and a
// value that makes no sense becomes a raw node.
JsonError ParseJson(JsonNode* root, std::u16string_view text, JsonParseOptions options = {});

}  // namespace tarnvale
