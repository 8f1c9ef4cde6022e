#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/gbk_text.h"
#include "support/json/json_node.h"
#include "support/json/json_scalars.h"

namespace tarnvale {

struct JsonTextOptions {
  bool pretty = false;
  JsonEscaping escaping = JsonEscaping::kUsual;
  bool strip = true;  // takes the quotes off a string; the UTF-16 form never does
};

struct JsonMergeOptions {
  bool decodeUnicode = false;
  bool addNew = false;  // also take members that the node does not have yet
};

// A handle to a JSON tree, with operations by path (json_path.h). Copies share the tree.
//
// Operations that change something create their path; those that read never change the tree, so
// many threads may read at once. An empty handle reads as nothing and ignores writes. Each
// operation has a UTF-16 form, ending in W, and a GBK form that converts and calls it.
class JsonValue {
 public:
  using Wide = std::u16string_view;

  JsonValue() = default;
  explicit JsonValue(JsonNodePtr root) : root_(std::move(root)) {}

  // The handle.
  const JsonNodePtr& GetRoot() const { return root_; }
  void SetRoot(JsonNodePtr root) { root_ = std::move(root); }
  void Release() { root_.reset(); }
  void Detach();  // takes the root out of the container that it sits in

  // Reset reads into a new root, and Parse into the one that copies share.
  bool ResetW(Wide text = {}, bool decodeUnicode = false);
  bool ParseW(Wide text, bool decodeUnicode = false);

  // New documents of one value.
  static JsonValue MakeObject() { return JsonValue(CreateObjectNode()); }
  static JsonValue MakeArray() { return JsonValue(CreateArrayNode()); }
  static JsonValue MakeNull() { return JsonValue(CreateNullNode()); }
  static JsonValue MakeBool(bool value) { return JsonValue(CreateBoolNode(value)); }
  static JsonValue MakeDouble(double value) { return JsonValue(CreateDoubleNode(value)); }
  static JsonValue MakeInt64(std::int64_t value) { return JsonValue(CreateInt64Node(value)); }
  static JsonValue MakeStringW(Wide value) { return JsonValue(CreateStringNode(value)); }
  static JsonValue MakeString(const GbkText& value) { return JsonValue(CreateStringNode(value)); }

  // Reading. A missing node, or one of another type, gives the empty result.
  std::u16string ToTextW(Wide path = {}, JsonTextOptions options = {}) const;
  bool ExistsW(Wide path) const;
  JsonType TypeAtW(Wide path = {}) const;  // kRaw also for a missing node
  std::size_t CountAtW(Wide path = {}) const;
  std::u16string KeyNameAtW(Wide path = {}) const;
  std::u16string GetLiteralW(Wide path = {}) const;
  std::u16string GetStringW(Wide path = {}) const;
  bool GetBoolW(Wide path = {}) const;
  double GetDoubleW(Wide path = {}) const;       // also of an integer
  std::int64_t GetInt64W(Wide path = {}) const;  // also of a double, truncated
  std::vector<std::u16string> KeysW(Wide path = {}) const;

  // Handles that share a node of this tree.
  JsonValue ParentAtW(Wide path = {}) const;
  JsonValue MemberAtW(Wide path, Wide key) const;
  JsonValue ChildAtW(Wide path, std::int32_t index) const;
  std::vector<JsonValue> MembersW(Wide path = {}) const;
  JsonValue NodeAtW(Wide path);

  // Setting scalars.
  void SetStringW(Wide path, Wide value) { Assign(path, CreateStringNode(value)); }
  void SetNullW(Wide path = {}) { Assign(path, CreateNullNode()); }
  void SetBoolW(Wide path, bool value) { Assign(path, CreateBoolNode(value)); }
  void SetDoubleW(Wide path, double value) { Assign(path, CreateDoubleNode(value)); }
  void SetInt64W(Wide path, std::int64_t value) { Assign(path, CreateInt64Node(value)); }

  // Structure. What goes in is a deep copy of the value as it was before the call.
  void SetValueAtW(Wide path, Wide key, const JsonValue& value);
  void AppendAtW(Wide path, const JsonValue& value);
  void InsertAtW(Wide path, std::int32_t index, const JsonValue& value);
  void SetItemAtW(Wide path, std::int32_t index, const JsonValue& value);
  void DeleteKeyW(Wide path, Wide key);
  void DeleteIndexW(Wide path, std::int32_t index);
  void ClearAtW(Wide path = {});
  JsonValue CloneAtW(Wide path = {});
  // Orders an object's members by UTF-16 units. Creates no path.
  void SortKeysW(Wide path = {}, bool descending = false);

  // Merging. MergeAt takes an object's members, ConcatAt an array's items, and ParseAt reads a
  // text and merges objects into objects at every depth.
  void MergeAt(const GbkText& path, const JsonValue& object);
  void ConcatAt(const GbkText& path, const JsonValue& array);
  bool ParseAtW(Wide path, Wide text, JsonMergeOptions options = {});

  // The GBK forms.
  using Gbk = const GbkText&;
  bool Reset(Gbk text = {}, bool decodeUnicode = false) { return ResetW(W(text), decodeUnicode); }
  bool Parse(Gbk text, bool decodeUnicode = false) { return ParseW(W(text), decodeUnicode); }
  GbkText ToText(Gbk path = {}, JsonTextOptions options = {}) const;
  bool Exists(Gbk path) const { return ExistsW(W(path)); }
  JsonType TypeAt(Gbk path = {}) const { return TypeAtW(W(path)); }
  std::size_t CountAt(Gbk path = {}) const { return CountAtW(W(path)); }
  GbkText KeyNameAt(Gbk path = {}) const { return WideToAnsi(KeyNameAtW(W(path))); }
  GbkText GetLiteral(Gbk path = {}) const { return WideToAnsi(GetLiteralW(W(path))); }
  GbkText GetString(Gbk path = {}) const { return WideToAnsi(GetStringW(W(path))); }
  bool GetBool(Gbk path = {}) const { return GetBoolW(W(path)); }
  double GetDouble(Gbk path = {}) const { return GetDoubleW(W(path)); }
  std::int64_t GetInt64(Gbk path = {}) const { return GetInt64W(W(path)); }
  std::vector<GbkText> Keys(Gbk path = {}) const;
  JsonValue ParentAt(Gbk path = {}) const { return ParentAtW(W(path)); }
  JsonValue MemberAt(Gbk path, Gbk key) const { return MemberAtW(W(path), W(key)); }
  JsonValue ChildAt(Gbk path, std::int32_t index) const { return ChildAtW(W(path), index); }
  std::vector<JsonValue> Members(Gbk path = {}) const { return MembersW(W(path)); }
  JsonValue NodeAt(Gbk path) { return NodeAtW(W(path)); }
  void SetString(Gbk path, Gbk value) { SetStringW(W(path), W(value)); }
  void SetNull(Gbk path = {}) { SetNullW(W(path)); }
  void SetBool(Gbk path, bool value) { SetBoolW(W(path), value); }
  void SetDouble(Gbk path, double value) { SetDoubleW(W(path), value); }
  void SetInt64(Gbk path, std::int64_t value) { SetInt64W(W(path), value); }
  void SetValueAt(Gbk path, Gbk key, const JsonValue& value) {
    SetValueAtW(W(path), W(key), value);
  }
  void AppendAt(Gbk path, const JsonValue& value) { AppendAtW(W(path), value); }
  void InsertAt(Gbk path, std::int32_t at, const JsonValue& value) {
    InsertAtW(W(path), at, value);
  }
  void SetItemAt(Gbk path, std::int32_t at, const JsonValue& value) {
    SetItemAtW(W(path), at, value);
  }
  void DeleteKey(Gbk path, Gbk key) { DeleteKeyW(W(path), W(key)); }
  void DeleteIndex(Gbk path, std::int32_t index) { DeleteIndexW(W(path), index); }
  void ClearAt(Gbk path = {}) { ClearAtW(W(path)); }
  JsonValue CloneAt(Gbk path = {}) { return CloneAtW(W(path)); }
  void SortKeys(Gbk path = {}, bool descending = false) { SortKeysW(W(path), descending); }
  bool ParseAt(Gbk path, Gbk text, JsonMergeOptions options = {}) {
    return ParseAtW(W(path), W(text), options);
  }

 private:
  static std::u16string W(const GbkText& text) { return AnsiToWide(text); }

  JsonNodePtr Find(Wide path) const;
  JsonNodePtr Create(Wide path);
  void Assign(Wide path, const JsonNodePtr& scalar);
  template <typename Place>
  void PlaceCopy(Wide path, const JsonValue& value, Place place);

  JsonNodePtr root_;
};

}  // namespace tarnvale
