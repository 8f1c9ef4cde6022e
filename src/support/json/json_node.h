#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "support/gbk_text.h"
#include "support/hash_buckets.h"

// The tree under JsonValue. One thread changes a tree at a time; many may read a finished one.

namespace tarnvale {

enum class JsonType { kRaw = -1, kNull, kDouble, kInteger, kBoolean, kString, kArray, kObject };

struct JsonNode;
using JsonNodePtr = std::shared_ptr<JsonNode>;

inline constexpr int kDefaultListCapacity = 8;

class NodeList {
 public:
  explicit NodeList(std::size_t capacity = kDefaultListCapacity) { items_.reserve(capacity); }

  std::size_t Count() const { return items_.size(); }
  std::size_t Capacity() const { return items_.capacity(); }
  // Null outside the list.
  JsonNodePtr Get(std::int64_t index) const;

  void Append(JsonNodePtr node) { Insert(Count(), std::move(node)); }
  void Insert(std::size_t index, JsonNodePtr node);
  void Replace(const JsonNode& old, JsonNodePtr node);
  void Remove(const JsonNode& node);
  void Clear() { items_.clear(); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<JsonNodePtr> items_;
};

struct JsonObjectTable {
  HashBuckets<JsonNode*> buckets;
  NodeList order;  // owns the members
};

// No result for a negative capacity or a load factor that is not positive.
std::optional<NodeList> CreateNodeList(int capacity = kDefaultListCapacity);
std::optional<JsonObjectTable> CreateObjectTable(int capacity = kDefaultBucketCount,
                                                 float loadFactor = kDefaultLoadFactor);

std::uint32_t HashKeyBytes(std::u16string_view key);
JsonNodePtr ObjectTableFind(const JsonObjectTable& table, std::u16string_view key);
// A member of that name keeps its place in the order; the node that stood there is returned.
JsonNodePtr ObjectTablePut(JsonObjectTable& table, std::u16string_view key, JsonNodePtr node);
void ObjectTableRemove(JsonObjectTable& table, JsonNode& member);
void ObjectTableRehash(JsonObjectTable& table);

// A container owns its children. A child that is held elsewhere outlives it, without a parent.
struct JsonNode : std::enable_shared_from_this<JsonNode> {
  struct Raw {};  // whatever is neither null, a boolean nor a number: just its literal
  // In the order of JsonType.
  using Value = std::variant<Raw, std::nullptr_t, double, std::int64_t, bool, std::u16string,
                             NodeList, JsonObjectTable>;

  JsonNode() = default;
  JsonNode(const JsonNode&) = delete;
  JsonNode& operator=(const JsonNode&) = delete;
  ~JsonNode();

  JsonType Type() const { return static_cast<JsonType>(static_cast<int>(value.index()) - 1); }
  // An array's items or an object's members in order; else an empty list.
  const NodeList& Children() const;

  Value value = nullptr;
  std::u16string literal;  // a scalar's text, as it was read or set
  std::u16string key;      // its name, while the node is a member of an object
  JsonNode* parent = nullptr;
};

JsonNodePtr CreateObjectNode();
JsonNodePtr CreateArrayNode();
JsonNodePtr CreateNullNode();
JsonNodePtr CreateBoolNode(bool value);
JsonNodePtr CreateDoubleNode(double value);
JsonNodePtr CreateInt64Node(std::int64_t value);
JsonNodePtr CreateStringNode(std::u16string_view value);
JsonNodePtr CreateStringNode(const GbkText& value);
JsonNodePtr CreateRawNode(std::u16string_view literal);

// A deep copy, in which numbers get their usual literals.
JsonNodePtr CloneNode(const JsonNode& node);

// Drops the contents and the literal; the type stays.
void ClearNode(JsonNode& node);
// The node keeps its place in the tree and takes the contents of a scalar.
void AssignScalar(JsonNode& node, const JsonNodePtr& scalar);

// A node of another type loses its contents.
JsonObjectTable& EnsureObject(JsonNode& node);
NodeList& EnsureArray(JsonNode& node);

// These make the container an object or an array first. The child must have no parent.
void PutMember(JsonNode& object, std::u16string_view key, JsonNodePtr child);
void AppendItem(JsonNode& array, JsonNodePtr child);
// Does nothing for an index outside 0 to the count.
void InsertItem(JsonNode& array, std::int64_t index, JsonNodePtr child);
// The item at the index, after padding the array with nulls; null for a negative index.
JsonNodePtr EnsureItem(JsonNode& array, std::int64_t index);

// Null unless `object` is an object with such a member.
JsonNodePtr FindMember(const JsonNode& object, std::u16string_view key);
// Puts `node` where `old`, which must have a parent, stands.
void ReplaceNode(const JsonNodePtr& old, JsonNodePtr node);
// Takes the node out of its parent, if it has one.
void DetachNode(const JsonNodePtr& node);

}  // namespace tarnvale
