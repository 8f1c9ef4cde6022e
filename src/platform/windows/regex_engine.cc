/*
 * Runs patterns in the VBScript.RegExp COM object, whose members are called by name through
 * IDispatch. ScriptRegex sets the object's properties once, then Execute copies the returned
 * collection into plain structures and Replace takes back a string. Variant owns each value that
 * crosses the border, and ComScope keeps COM running on the thread. A failure anywhere travels on
 * as an empty Variant, which ends as no result from Execute and empty text from Replace.
 */
#include "platform/regex_engine.h"

#include <windows.h>

#include <ole2.h>

#include <algorithm>
#include <utility>

namespace tarnvale {
namespace {

// An automation value. Calls on one that holds no object fail and give an empty value, so a
// chain of calls needs checking only at its end.
class Variant {
 public:
  // The other constructors start from this one, so the destructor finds an initialised value
  // whatever happens.
  Variant() { VariantInit(&value_); }
  explicit Variant(bool flag) : Variant() {
    value_.vt = VT_BOOL;
    // Automation's true is -1, not 1.
    value_.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
  }
  explicit Variant(int number) : Variant() {
    value_.vt = VT_I4;
    value_.lVal = number;
  }
  explicit Variant(std::u16string_view text) : Variant() {
    value_.vt = VT_BSTR;
    // The string stores its own length, so the text may contain zero units. VariantClear frees it.
    value_.bstrVal = SysAllocStringLen(reinterpret_cast<const wchar_t*>(text.data()), text.size());
  }
  // The swap leaves the other one empty, so a value is released once even when a vector moves its
  // elements.
  Variant(Variant&& other) noexcept : Variant() { std::swap(value_, other.value_); }
  ~Variant() { VariantClear(&value_); }

  static Variant CreateObject(const wchar_t* name) {
    Variant object;
    CLSID classId;
    if (SUCCEEDED(CLSIDFromProgID(name, &classId)) &&
        SUCCEEDED(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                   reinterpret_cast<void**>(&object.value_.pdispVal)))) {
      // The type is set only after success. Otherwise the destructor would release a pointer that
      // was never filled in.
      object.value_.vt = VT_DISPATCH;
    }
    return object;
  }

  bool IsObject() const { return value_.vt == VT_DISPATCH && value_.pdispVal != nullptr; }
  // Another type reads as 0, so the count of a failed call gives an empty loop.
  int Integer() const { return value_.vt == VT_I4 ? value_.lVal : 0; }
  std::u16string Text() const {
    if (value_.vt != VT_BSTR) return {};
    return {value_.bstrVal, value_.bstrVal + SysStringLen(value_.bstrVal)};
  }

  // Reads a property or calls a method.
  template <typename... Arguments>
  Variant Get(const wchar_t* member, const Arguments&... arguments) const {
    // With both flags the object accepts the name as either a method or a property. The VARIANTs
    // are copied without their contents, which still belong to the arguments and outlive the call.
    return Invoke(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {arguments.value_...});
  }

  void Put(const wchar_t* property, const Variant& value) const {
    Invoke(property, DISPATCH_PROPERTYPUT, {value.value_});
  }

 private:
  Variant Invoke(const wchar_t* member, WORD kind, std::vector<VARIANT> arguments) const {
    Variant result;
    auto* name = const_cast<wchar_t*>(member);
    DISPID id = 0;
    if (!IsObject() ||
        FAILED(value_.pdispVal->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id))) {
      return result;
    }
    std::ranges::reverse(arguments);  // automation takes them last to first
    // Automation wants the new value of a property passed as an argument named DISPID_PROPERTYPUT.
    // Other calls name none.
    DISPID putId = DISPID_PROPERTYPUT;
    const bool isPut = kind == DISPATCH_PROPERTYPUT;
    DISPPARAMS parameters{arguments.data(), isPut ? &putId : nullptr, arguments.size(),
                          isPut ? 1U : 0U};
    value_.pdispVal->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, &result.value_,
                            nullptr, nullptr);
    return result;
  }

  VARIANT value_;
};

class ComScope {
 public:
  // Success includes the case that COM was already initialised on this thread. That call counts
  // too and needs its own CoUninitialize.
  ComScope() : initialised_(SUCCEEDED(CoInitialize(nullptr))) {}
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;
  ~ComScope() {
    if (initialised_) CoUninitialize();
  }

 private:
  bool initialised_;  // false when the host has already chosen another threading model
};

class ScriptRegex final : public RegexEngine {
 public:
  ScriptRegex(std::u16string_view pattern, RegexFlags flags) {
    regExp_.Put(L"IgnoreCase", Variant(flags.ignoreCase));
    regExp_.Put(L"Multiline", Variant(flags.multiLine));
    regExp_.Put(L"Global", Variant(flags.global));
    regExp_.Put(L"Pattern", Variant(pattern));
  }

  std::optional<std::vector<RegexMatch>> Execute(std::u16string_view subject) override {
    const Variant collection = regExp_.Get(L"Execute", Variant(subject));
    // No object means that the regular expression could not be created or that it refused the
    // call.
    if (!collection.IsObject()) return std::nullopt;

    std::vector<RegexMatch> matches;
    for (const Variant& item : Items(collection)) {
      RegexMatch& match = matches.emplace_back();
      match.position = item.Get(L"FirstIndex").Integer();
      match.text = item.Get(L"Value").Text();
      // Items returns values that own their contents, so the SubMatches collection may go before
      // the loop starts.
      for (const Variant& sub : Items(item.Get(L"SubMatches"))) {
        // A group whose value is not a string gives empty text but keeps its place in the list.
        match.subMatches.push_back(sub.Text());
      }
    }
    return matches;
  }

  std::u16string Replace(std::u16string_view subject, std::u16string_view replacement) override {
    return regExp_.Get(L"Replace", Variant(subject), Variant(replacement)).Text();
  }

 private:
  // Fetches the elements by index, from 0 to Count - 1. An empty collection value gives an empty
  // list.
  static std::vector<Variant> Items(const Variant& collection) {
    std::vector<Variant> items;
    const int count = collection.Get(L"Count").Integer();
    for (int i = 0; i < count; ++i) items.push_back(collection.Get(L"Item", Variant(i)));
    return items;
  }

  ComScope com_;  // declared first: it must outlive the object
  Variant regExp_ = Variant::CreateObject(L"VBScript.RegExp");
};

}  // namespace

std::unique_ptr<RegexEngine> CreateRegexEngine(std::u16string_view pattern, RegexFlags flags) {
  return std::make_unique<ScriptRegex>(pattern, flags);
}

}  // namespace tarnvale
