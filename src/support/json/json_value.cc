#include "support/json/json_value.h"

#include <algorithm>

#include "support/json/json_parser.h"
#include "support/json/json_path.h"
#include "support/json/json_writer.h"
#include "support/numbers.h"

namespace tarnvale {
namespace {

template <typename Value>
const Value* ValueOf(const JsonNodePtr& node) {
  return node ? std::get_if<Value>(&node->value) : nullptr;
}

bool IsObject(const JsonNode* node) { return node != nullptr && node->Type() == JsonType::kObject; }

// Empties a container and gives its children with their names, free to go elsewhere.
std::vector<std::pair<std::u16string, JsonNodePtr>> TakeChildren(JsonNode& container) {
  std::vector<std::pair<std::u16string, JsonNodePtr>> children;
  for (const JsonNodePtr& child : container.Children()) children.emplace_back(child->key, child);
  ClearNode(container);
  return children;
}

// Uses the source up.
void MergeDeep(const JsonNodePtr& target, const JsonNodePtr& source, bool addNew) {
  if (!IsObject(target.get()) || !IsObject(source.get())) {
    if (IsObject(target->parent)) ReplaceNode(target, source);
    return;
  }
  for (const auto& [key, member] : TakeChildren(*source)) {
    if (const JsonNodePtr existing = FindMember(*target, key)) {
      MergeDeep(existing, member, addNew);
    } else if (addNew) {
      PutMember(*target, key, CloneNode(*member));
    }
  }
}

}  // namespace

JsonNodePtr JsonValue::Find(Wide path) const { return ResolvePath(root_, path); }
JsonNodePtr JsonValue::Create(Wide path) { return ResolvePathCreate(root_, path); }

void JsonValue::Assign(Wide path, const JsonNodePtr& scalar) {
  if (const JsonNodePtr node = Create(path)) AssignScalar(*node, scalar);
}

// The copy comes first: the value may be part of this tree, which creating the path changes.
template <typename Place>
void JsonValue::PlaceCopy(Wide path, const JsonValue& value, Place place) {
  if (!value.root_) return;
  const JsonNodePtr copy = CloneNode(*value.root_);
  if (const JsonNodePtr node = Create(path)) place(*node, copy);
}

void JsonValue::Detach() {
  if (root_) DetachNode(root_);
}

bool JsonValue::ResetW(Wide text, bool decodeUnicode) {
  Release();
  return ParseW(text, decodeUnicode);
}

bool JsonValue::ParseW(Wide text, bool decodeUnicode) {
  if (!root_) root_ = CreateObjectNode();
  return ParseJson(root_.get(), text, {.decodeUnicode = decodeUnicode}) == JsonError::kNone;
}

std::u16string JsonValue::ToTextW(Wide path, JsonTextOptions options) const {
  TextBuilder text;
  if (const JsonNodePtr node = Find(path)) {
    WriteJson(*node, text, options.pretty, 0, options.escaping);
  }
  return text;
}

GbkText JsonValue::ToText(Gbk path, JsonTextOptions options) const {
  const std::u16string text = ToTextW(W(path), options);
  const bool quoted = text.size() >= 2 && text.front() == u'"' && text.back() == u'"';
  return WideToAnsi(options.strip && quoted ? text.substr(1, text.size() - 2) : text);
}

bool JsonValue::ExistsW(Wide path) const { return PathExists(root_, path); }

JsonType JsonValue::TypeAtW(Wide path) const {
  const JsonNodePtr node = Find(path);
  return node ? node->Type() : JsonType::kRaw;
}

std::size_t JsonValue::CountAtW(Wide path) const {
  const JsonNodePtr node = Find(path);
  return node ? node->Children().Count() : 0;
}

std::u16string JsonValue::KeyNameAtW(Wide path) const {
  const JsonNodePtr node = Find(path);
  return node ? node->key : u"";
}

std::u16string JsonValue::GetLiteralW(Wide path) const {
  const JsonNodePtr node = Find(path);
  return node ? node->literal : u"";
}

std::u16string JsonValue::GetStringW(Wide path) const {
  const auto* text = ValueOf<std::u16string>(Find(path));
  return text != nullptr ? *text : u"";
}

bool JsonValue::GetBoolW(Wide path) const {
  const auto* flag = ValueOf<bool>(Find(path));
  return flag != nullptr && *flag;
}

double JsonValue::GetDoubleW(Wide path) const {
  const JsonNodePtr node = Find(path);
  if (const auto* integer = ValueOf<std::int64_t>(node)) return static_cast<double>(*integer);
  const auto* number = ValueOf<double>(node);
  return number != nullptr ? *number : 0;
}

std::int64_t JsonValue::GetInt64W(Wide path) const {
  const JsonNodePtr node = Find(path);
  if (const auto* number = ValueOf<double>(node)) return SaturatingTruncate(*number);
  const auto* integer = ValueOf<std::int64_t>(node);
  return integer != nullptr ? *integer : 0;
}

std::vector<std::u16string> JsonValue::KeysW(Wide path) const {
  std::vector<std::u16string> keys;
  if (const auto* table = ValueOf<JsonObjectTable>(Find(path))) {
    for (const JsonNodePtr& member : table->order) keys.push_back(member->key);
  }
  return keys;
}

std::vector<GbkText> JsonValue::Keys(Gbk path) const {
  std::vector<GbkText> keys;
  for (const std::u16string& key : KeysW(W(path))) keys.push_back(WideToAnsi(key));
  return keys;
}

JsonValue JsonValue::ParentAtW(Wide path) const {
  const JsonNodePtr node = Find(path);
  return JsonValue(node && node->parent != nullptr ? node->parent->shared_from_this() : nullptr);
}

JsonValue JsonValue::MemberAtW(Wide path, Wide key) const {
  const JsonNodePtr node = Find(path);
  return JsonValue(node ? FindMember(*node, key) : nullptr);
}

JsonValue JsonValue::ChildAtW(Wide path, std::int32_t index) const {
  const JsonNodePtr node = Find(path);
  return JsonValue(node ? node->Children().Get(index) : nullptr);
}

std::vector<JsonValue> JsonValue::MembersW(Wide path) const {
  std::vector<JsonValue> members;
  if (const JsonNodePtr node = Find(path)) {
    for (const JsonNodePtr& child : node->Children()) members.emplace_back(child);
  }
  return members;
}

JsonValue JsonValue::NodeAtW(Wide path) { return JsonValue(Create(path)); }

void JsonValue::SetValueAtW(Wide path, Wide key, const JsonValue& value) {
  PlaceCopy(path, value, [&](JsonNode& node, const auto& copy) { PutMember(node, key, copy); });
}

void JsonValue::AppendAtW(Wide path, const JsonValue& value) { PlaceCopy(path, value, AppendItem); }

void JsonValue::InsertAtW(Wide path, std::int32_t index, const JsonValue& value) {
  PlaceCopy(path, value, [&](JsonNode& node, const auto& copy) { InsertItem(node, index, copy); });
}

void JsonValue::SetItemAtW(Wide path, std::int32_t index, const JsonValue& value) {
  PlaceCopy(path, value, [&](JsonNode& node, const auto& copy) {
    if (const JsonNodePtr old = EnsureItem(node, index)) ReplaceNode(old, copy);
  });
}

void JsonValue::DeleteKeyW(Wide path, Wide key) { NodeAtW(path).MemberAtW({}, key).Detach(); }

void JsonValue::DeleteIndexW(Wide path, std::int32_t index) {
  NodeAtW(path).ChildAtW({}, index).Detach();
}

void JsonValue::ClearAtW(Wide path) {
  if (const JsonNodePtr node = Create(path)) ClearNode(*node);
}

JsonValue JsonValue::CloneAtW(Wide path) {
  const JsonNodePtr node = Create(path);
  return JsonValue(node ? CloneNode(*node) : nullptr);
}

void JsonValue::SortKeysW(Wide path, bool descending) {
  const JsonNodePtr node = Find(path);
  if (!IsObject(node.get())) return;
  std::ranges::sort(EnsureObject(*node).order, [&](const JsonNodePtr& a, const JsonNodePtr& b) {
    return descending ? a->key > b->key : a->key < b->key;
  });
}

void JsonValue::MergeAt(const GbkText& path, const JsonValue& object) {
  if (object.TypeAtW() != JsonType::kObject) return;
  PlaceCopy(W(path), object, [](JsonNode& node, const JsonNodePtr& copy) {
    EnsureObject(node);
    for (const auto& [key, member] : TakeChildren(*copy)) PutMember(node, key, member);
  });
}

void JsonValue::ConcatAt(const GbkText& path, const JsonValue& array) {
  if (array.TypeAtW() != JsonType::kArray) return;
  PlaceCopy(W(path), array, [](JsonNode& node, const JsonNodePtr& copy) {
    EnsureArray(node);
    for (const auto& [key, item] : TakeChildren(*copy)) AppendItem(node, item);
  });
}

bool JsonValue::ParseAtW(Wide path, Wide text, JsonMergeOptions options) {
  const JsonNodePtr node = Create(path);
  const JsonNodePtr parsed = CreateObjectNode();
  const JsonParseOptions reading = {.decodeUnicode = options.decodeUnicode, .fragment = true};
  if (!node || ParseJson(parsed.get(), text, reading) != JsonError::kNone) return false;
  MergeDeep(node, parsed, options.addNew);
  return true;
}

}  // namespace tarnvale
