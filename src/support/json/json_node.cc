#include "support/json/json_node.h"

#include <algorithm>
#include <span>
#include <utility>

#include "support/format.h"

namespace tarnvale {
namespace {

auto Is(const JsonNode& node) {
  return [&node](const auto& candidate) { return std::to_address(candidate) == &node; };
}

auto HasKey(std::u16string_view key) {
  return [key](const JsonNode* member) { return member->key == key; };
}

void Orphan(JsonNode& child) {
  child.parent = nullptr;
  child.key.clear();
}

// Lets go of whatever the node holds, so that its value can be overwritten.
void NodeFinalize(JsonNode& node) {
  for (const JsonNodePtr& child : node.Children()) Orphan(*child);
  node.literal.clear();
}

template <typename Value>
JsonNodePtr CreateNode(Value value, std::u16string_view literal = {}) {
  auto node = std::make_shared<JsonNode>();
  node->value.emplace<Value>(std::move(value));
  node->literal = literal;
  return node;
}

template <typename Number>
JsonNodePtr CreateNumberNode(Number value) {
  const GbkText text = ToText(value);
  return CreateNode(value, std::u16string(text.Bytes().begin(), text.Bytes().end()));
}

template <typename Scalar>
void Clear(Scalar& scalar) {
  scalar = Scalar();
}
void Clear(NodeList& items) { items.Clear(); }
void Clear(JsonObjectTable& table) {
  table.buckets.Clear();
  table.order.Clear();
}

template <typename Container>
Container& Ensure(JsonNode& node) {
  if (auto* container = std::get_if<Container>(&node.value)) return *container;
  NodeFinalize(node);
  return node.value.emplace<Container>(Container());
}

}  // namespace

JsonNodePtr NodeList::Get(std::int64_t index) const {
  if (index < 0 || std::cmp_greater_equal(index, Count())) return nullptr;
  return items_[static_cast<std::size_t>(index)];
}

void NodeList::Insert(std::size_t index, JsonNodePtr node) {
  if (Count() == Capacity()) items_.reserve(2 * Capacity() + 1);
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(node));
}

void NodeList::Replace(const JsonNode& old, JsonNodePtr node) {
  const auto place = std::ranges::find_if(items_, Is(old));
  if (place != items_.end()) *place = std::move(node);
}

void NodeList::Remove(const JsonNode& node) { std::erase_if(items_, Is(node)); }

std::optional<NodeList> CreateNodeList(int capacity) {
  if (capacity < 0) return std::nullopt;
  return NodeList(static_cast<std::size_t>(capacity));
}

std::optional<JsonObjectTable> CreateObjectTable(int capacity, float loadFactor) {
  if (!IsValidTableShape(capacity, loadFactor)) return std::nullopt;
  return JsonObjectTable{HashBuckets<JsonNode*>(capacity, loadFactor), NodeList()};
}

std::uint32_t HashKeyBytes(std::u16string_view key) {
  return HashBackwards(std::as_bytes(std::span(key)));
}

JsonNodePtr ObjectTableFind(const JsonObjectTable& table, std::u16string_view key) {
  JsonNode* const* member = table.buckets.Find(HashKeyBytes(key), HasKey(key));
  return member != nullptr ? (*member)->shared_from_this() : nullptr;
}

JsonNodePtr ObjectTablePut(JsonObjectTable& table, std::u16string_view key, JsonNodePtr node) {
  const std::uint32_t hash = HashKeyBytes(key);
  node->key = key;
  if (JsonNode** member = table.buckets.Find(hash, HasKey(key))) {
    JsonNodePtr old = std::exchange(*member, node.get())->shared_from_this();
    table.order.Replace(*old, std::move(node));
    return old;
  }
  if (table.buckets.IsFull()) ObjectTableRehash(table);
  table.order.Append(node);
  table.buckets.Add(hash, node.get());
  return nullptr;
}

void ObjectTableRemove(JsonObjectTable& table, JsonNode& member) {
  table.buckets.Remove(HashKeyBytes(member.key), Is(member));
  member.key.clear();
  table.order.Remove(member);
}

void ObjectTableRehash(JsonObjectTable& table) { table.buckets.Grow(); }

JsonNode::~JsonNode() { NodeFinalize(*this); }

const NodeList& JsonNode::Children() const {
  static const NodeList none(0);
  if (const auto* table = std::get_if<JsonObjectTable>(&value)) return table->order;
  const auto* items = std::get_if<NodeList>(&value);
  return items != nullptr ? *items : none;
}

JsonNodePtr CreateObjectNode() { return CreateNode(*CreateObjectTable()); }
JsonNodePtr CreateArrayNode() { return CreateNode(*CreateNodeList()); }
JsonNodePtr CreateNullNode() { return CreateNode(nullptr, u"null"); }
JsonNodePtr CreateBoolNode(bool value) { return CreateNode(value, value ? u"true" : u"false"); }
JsonNodePtr CreateDoubleNode(double value) { return CreateNumberNode(value); }
JsonNodePtr CreateInt64Node(std::int64_t value) { return CreateNumberNode(value); }
JsonNodePtr CreateStringNode(std::u16string_view value) {
  return CreateNode(std::u16string(value));
}
JsonNodePtr CreateStringNode(const GbkText& value) { return CreateNode(AnsiToWide(value)); }
JsonNodePtr CreateRawNode(std::u16string_view literal) {
  return CreateNode(JsonNode::Raw(), literal);
}

JsonNodePtr CloneNode(const JsonNode& node) {
  switch (node.Type()) {
    case JsonType::kRaw: return CreateRawNode(node.literal);
    case JsonType::kNull: return CreateNullNode();
    case JsonType::kDouble: return CreateDoubleNode(std::get<double>(node.value));
    case JsonType::kInteger: return CreateInt64Node(std::get<std::int64_t>(node.value));
    case JsonType::kBoolean: return CreateBoolNode(std::get<bool>(node.value));
    case JsonType::kString: return CreateStringNode(std::get<std::u16string>(node.value));
    case JsonType::kArray: {
      JsonNodePtr copy = CreateArrayNode();
      for (const JsonNodePtr& item : node.Children()) AppendItem(*copy, CloneNode(*item));
      return copy;
    }
    case JsonType::kObject: {
      JsonNodePtr copy = CreateObjectNode();
      for (const JsonNodePtr& member : node.Children()) {
        PutMember(*copy, member->key, CloneNode(*member));
      }
      return copy;
    }
  }
  return nullptr;
}

void ClearNode(JsonNode& node) {
  NodeFinalize(node);
  std::visit([](auto& value) { Clear(value); }, node.value);
}

void AssignScalar(JsonNode& node, const JsonNodePtr& scalar) {
  NodeFinalize(node);
  node.value = scalar->value;
  node.literal = scalar->literal;
}

JsonObjectTable& EnsureObject(JsonNode& node) { return Ensure<JsonObjectTable>(node); }
NodeList& EnsureArray(JsonNode& node) { return Ensure<NodeList>(node); }

void PutMember(JsonNode& object, std::u16string_view key, JsonNodePtr child) {
  child->parent = &object;
  const JsonNodePtr old = ObjectTablePut(EnsureObject(object), key, std::move(child));
  if (old) Orphan(*old);
}

void AppendItem(JsonNode& array, JsonNodePtr child) {
  child->parent = &array;
  EnsureArray(array).Append(std::move(child));
}

void InsertItem(JsonNode& array, std::int64_t index, JsonNodePtr child) {
  NodeList& items = EnsureArray(array);
  if (index < 0 || std::cmp_greater(index, items.Count())) return;
  child->parent = &array;
  items.Insert(static_cast<std::size_t>(index), std::move(child));
}

JsonNodePtr EnsureItem(JsonNode& array, std::int64_t index) {
  const NodeList& items = EnsureArray(array);
  while (std::cmp_less_equal(items.Count(), index)) AppendItem(array, CreateNullNode());
  return items.Get(index);
}

JsonNodePtr FindMember(const JsonNode& object, std::u16string_view key) {
  const auto* table = std::get_if<JsonObjectTable>(&object.value);
  return table != nullptr ? ObjectTableFind(*table, key) : nullptr;
}

void ReplaceNode(const JsonNodePtr& old, JsonNodePtr node) {
  JsonNode& parent = *old->parent;
  if (parent.Type() == JsonType::kObject) return PutMember(parent, old->key, std::move(node));
  node->parent = &parent;
  Orphan(*old);
  EnsureArray(parent).Replace(*old, std::move(node));
}

void DetachNode(const JsonNodePtr& node) {
  JsonNode* parent = std::exchange(node->parent, nullptr);
  if (parent == nullptr) return;
  if (parent->Type() == JsonType::kObject) return ObjectTableRemove(EnsureObject(*parent), *node);
  EnsureArray(*parent).Remove(*node);
}

}  // namespace tarnvale
