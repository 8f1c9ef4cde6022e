#include "support/json/json_parser.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "support/json/json_scalars.h"

namespace tarnvale {
namespace {

std::u16string_view Trim(std::u16string_view text) {
  constexpr std::u16string_view kBlanks = u"\r\n\t ";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// One pass and no tokens: the parser notes where the pending name and value lie, and makes a
// node of them when a comma or a closing bracket ends them.
class Parser {
 public:
  Parser(JsonNode& root, std::u16string_view text, JsonParseOptions options)
      : root_(root), text_(text), options_(options) {}

  JsonError Run() {
    for (; at_ < text_.size() && !done_; ++at_) {
      if (const JsonError error = Read(text_[at_]); error != JsonError::kNone) return error;
    }
    if (!open_.empty()) return JsonError::kUnbalanced;
    if (bareScalar_ && !options_.fragment) AssignScalar(root_, ClassifyLiteral(Trim(text_)));
    return JsonError::kNone;
  }

 private:
  struct Stretch {
    std::optional<std::size_t> start;
    std::size_t size = 0;
    bool quoted = false;
  };

  JsonError Read(char16_t c) {
    if (c == u'\\') {
      if (text_.substr(at_ + 1, 1).find_first_of(u"\"'\\") == 0) ++at_;
      return JsonError::kNone;
    }
    if (quote_) {
      if (c == *quote_) CloseQuote();
      return JsonError::kNone;
    }
    switch (c) {
      case u'"':
      case u'\'': return OpenQuote(c);
      case u'{': return Open(JsonType::kObject);
      case u'[': return Open(JsonType::kArray);
      case u'}': return Close(JsonType::kObject);
      case u']': return Close(JsonType::kArray);
      case u':': return Colon();
      case u',': return Comma();
      default: return JsonError::kNone;
    }
  }

  JsonError OpenQuote(char16_t quote) {
    if (open_.empty() && options_.fragment) return JsonError::kUnbalanced;
    bareScalar_ = false;
    quote_ = quote;
    if (ExpectsValue()) {
      valueIsString_ = true;
      value_.start = at_ + 1;
    } else {
      key_ = {.start = at_ + 1, .quoted = true};
      value_ = {};
    }
    return JsonError::kNone;
  }

  void CloseQuote() {
    quote_.reset();
    EndHere(ExpectsValue() ? value_ : key_);
    if (open_.empty()) {
      AssignScalar(root_, CreateStringNode(TextOf(key_)));
      done_ = true;
    }
  }

  JsonError Open(JsonType type) {
    const bool isObject = type == JsonType::kObject;
    if (open_.size() == kMaxJsonDepth) return JsonError::kTooDeep;
    JsonNode* container = &root_;
    if (!open_.empty()) {
      const bool named = key_.size > 0 || (key_.quoted && afterColon_);
      if (!InArray() && (!key_.start || (isObject && !named))) return JsonError::kMissingName;
      const JsonNodePtr node = CreateNullNode();
      container = node.get();
      Add(node, open_.back()->Type());
    }
    if (isObject) {
      EnsureObject(*container);
    } else {
      EnsureArray(*container);
    }
    open_.push_back(container);
    bareScalar_ = false;
    afterColon_ = false;
    key_ = isObject ? FromNext() : Stretch();
    value_ = isObject ? Stretch() : FromNext();
    return JsonError::kNone;
  }

  JsonError Close(JsonType type) {
    if (open_.empty()) return JsonError::kUnbalanced;
    if (value_.start) {
      if (type == JsonType::kArray && FollowsTrailingComma()) return JsonError::kTrailingComma;
      if (const JsonError error = FinishValue(type); error != JsonError::kNone) return error;
      key_ = {};
      value_ = {};
    }
    open_.pop_back();
    return JsonError::kNone;
  }

  JsonError Colon() {
    if (!key_.start) return JsonError::kMissingName;
    if (open_.empty()) return JsonError::kUnbalanced;
    if (InArray()) return JsonError::kColonInArray;
    afterColon_ = true;
    value_.start = at_ + 1;
    if (key_.size == 0 && !key_.quoted && !options_.fragment) EndHere(key_);
    return JsonError::kNone;
  }

  JsonError Comma() {
    if (open_.empty()) return JsonError::kUnbalanced;
    if (value_.start) {
      const JsonError error = FinishValue(open_.back()->Type());
      if (error != JsonError::kNone) return error;
      key_ = FromNext();
    } else {  // the element before it was a container
      key_ = InArray() ? Stretch() : FromNext();
    }
    value_.start = at_ + 1;
    return JsonError::kNone;
  }

  JsonError FinishValue(JsonType containerType) {
    if (containerType == JsonType::kObject && !key_.start) return JsonError::kMissingName;
    if (valueIsString_) {
      Add(CreateStringNode(Unescape(TextOf(value_))), containerType);
    } else {
      EndHere(value_);
      const std::u16string_view literal = Trim(TextOf(value_));
      if (containerType == JsonType::kObject || !literal.empty()) {
        Add(ClassifyLiteral(literal), containerType);
      }
    }
    valueIsString_ = false;
    afterColon_ = false;
    return JsonError::kNone;
  }

  // A bracket of the wrong kind turns the open container into its own kind.
  void Add(const JsonNodePtr& node, JsonType containerType) {
    if (containerType == JsonType::kArray) return AppendItem(*open_.back(), node);
    PutMember(*open_.back(), Unescape(Trim(TextOf(key_))), node);
  }

  bool FollowsTrailingComma() const {
    const std::size_t start = *value_.start;
    return !valueIsString_ && text_[start - 1] != u'[' &&
           std::ranges::all_of(text_.substr(start, at_ - start),
                               [](char16_t c) { return c <= u' '; });
  }

  bool InArray() const { return open_.back()->Type() == JsonType::kArray; }
  bool ExpectsValue() const { return !open_.empty() && (InArray() || afterColon_); }
  Stretch FromNext() const { return {.start = at_ + 1}; }
  void EndHere(Stretch& stretch) const { stretch.size = at_ - *stretch.start; }
  std::u16string_view TextOf(const Stretch& stretch) const {
    return text_.substr(*stretch.start, stretch.size);
  }
  std::u16string Unescape(std::u16string_view text) const {
    return UnescapeJsonString(text, options_.decodeUnicode);
  }

  JsonNode& root_;
  std::u16string_view text_;
  JsonParseOptions options_;

  std::size_t at_ = 0;
  std::vector<JsonNode*> open_;
  std::optional<char16_t> quote_;
  Stretch key_;
  Stretch value_;
  bool afterColon_ = false;
  bool valueIsString_ = false;
  bool bareScalar_ = true;  // neither a bracket nor a quote so far
  bool done_ = false;
};

}  // namespace

JsonError ParseJson(JsonNode* root, std::u16string_view text, JsonParseOptions options) {
  if (root == nullptr) return JsonError::kNoRoot;
  if (text.empty()) return JsonError::kNone;
  ClearNode(*root);
  const JsonError error = Parser(*root, text, options).Run();
  if (error != JsonError::kNone) ClearNode(*root);
  return error;
}

}  // namespace tarnvale
