// Any file and any edits: a write reads back, disturbs no other item, and the edited document
// answers as a fresh parse of its bytes does.

#include <fuzzer/FuzzedDataProvider.h>

#include <map>

#include "fuzz/require.h"
#include "support/ini/ini_document.h"

namespace tarnvale {

// Makes one edit a round and holds the document against two others parsed from bytes: one from
// before the edit, to show what it did, and one from after it, to show that nothing kept in memory
// went stale.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto anyText = [&] { return GbkText(input.ConsumeRandomLengthString(12)); };
  IniDocument document(input.ConsumeRandomLengthString());
  std::vector<std::pair<GbkText, GbkText>> names;

  // Every round checks all earlier names again, so the limit of 16 keeps the work for one input
  // small.
  while (input.remaining_bytes() > 0 && names.size() < 16) {
    // Half of the edits aim at one fixed section, so that they meet there.
    const GbkText section = input.ConsumeBool() ? "s"_gbk : anyText();
    const IniItem item = {anyText(), anyText()};
    const IniDocument before(document.Bytes());

    const int kind = input.ConsumeIntegralInRange(0, 2);
    const IniDocument::Edit edit = kind == 0   ? document.Erase(section, item.key)
                                   : kind == 1 ? document.SetAll(section, {&item, 1})
                                               : document.Set(section, item.key, item.value);
    Require((edit == IniDocument::Edit::kChanged) == (document.Bytes() != before.Bytes()),
            "an edit misreported itself");
    Require(kind == 0 || edit == IniDocument::Edit::kRefused ||
                document.Get(section, item.key) == item.value,
            "a write did not read back");

    // Added before the checks below, so the item just edited is compared with the fresh parse as
    // well.
    names.emplace_back(section, item.key);
    const IniDocument fresh(document.Bytes());
    Require(fresh.SectionNames() == document.SectionNames(), "the sections went stale");
    for (const auto& [otherSection, key] : names) {
      const GbkText value = document.Get(otherSection, key);
      Require(value == fresh.Get(otherSection, key), "an index went stale");
      // The key alone excuses a change, whatever the section: after an edit of K, an item k in any
      // section may differ from before.
      Require(value == before.Get(otherSection, key) ||
                  gbk::EqualIgnoringCase(key.Bytes(), item.key.Bytes()),
              "another item changed");
    }
  }
  return 0;
}

}  // namespace tarnvale
