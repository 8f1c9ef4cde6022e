#include "support/json/json_writer.h"

#include <utility>

namespace tarnvale {

void WriteJson(const JsonNode& node, TextBuilder& out, bool pretty, std::size_t depth,
               JsonEscaping escaping) {
  const auto writeQuoted = [&](std::u16string_view text) {
    out.append(u"\"").append(EscapeJsonString(text, escaping)).append(u"\"");
  };
  const auto startLine = [&](std::size_t indent) {
    if (pretty) out.append(u"\r\n").append(indent, u'\t');
  };
  std::u16string_view separator;

  switch (node.Type()) {
    case JsonType::kNull: out += u"null"; break;
    case JsonType::kBoolean: out += std::get<bool>(node.value) ? u"true" : u"false"; break;
    case JsonType::kString: writeQuoted(std::get<std::u16string>(node.value)); break;
    case JsonType::kRaw:
    case JsonType::kDouble:
    case JsonType::kInteger: out += node.literal; break;
    case JsonType::kArray:
      out += u'[';
      for (const JsonNodePtr& item : node.Children()) {
        out += std::exchange(separator, u",");
        WriteJson(*item, out, pretty, depth + 1, escaping);
      }
      out += u']';
      break;
    case JsonType::kObject:
      out += u'{';
      for (const JsonNodePtr& member : node.Children()) {
        out += std::exchange(separator, u",");
        startLine(depth + 1);
        writeQuoted(member->key);
        out += u':';
        WriteJson(*member, out, pretty, depth + 1, escaping);
      }
      startLine(depth);
      out += u'}';
      break;
  }
}

}  // namespace tarnvale
