/*
 * Checks the typed map through its public calls: kinds fixed at creation, the order of its
 * buckets, its serial form and the sharing of one table by several maps. The serial form starts
 * with the word hash, then the kinds of key and value and the count, then a pair of words per
 * entry; texts and byte sets are given there as offsets into the bytes. Broken forms are built by
 * hand to see that they are refused.
 */
#include "support/typed_hash_map.h"

#include <gmock/gmock.h>

#include "harness/data_files.h"

namespace tarnvale {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using enum TypedHashMap::Kind;
using enum TypedHashMap::PutResult;
using Datum = TypedHashMap::Datum;

// A serial form from its words, then its data.
ByteSet Form(const std::vector<std::uint32_t>& words, const std::string& data = "") {
  std::string bytes = "hash";
  // The offsets in a form count from its first byte, including the four of "hash": after five
  // words the data begins at 24.
  bytes.append(reinterpret_cast<const char*>(words.data()), words.size() * 4).append(data);
  const auto view = std::as_bytes(std::span(bytes));
  return {view.begin(), view.end()};
}

TEST(TypedHashMap, PutsGetsAndRemoves) {
  TypedHashMap map;
  // Nothing can be stored before Create has fixed the kinds.
  EXPECT_EQ(map.Put(1, 1), kRefused);
  EXPECT_FALSE(map.Create(static_cast<TypedHashMap::Kind>(4), kText) ||
               map.Create(kText, kText, -1));
  ASSERT_TRUE(map.Create(kText, kText, 0));
  // A missing key gives the empty value of the map's value kind, here an empty text.
  EXPECT_EQ(map.Get("a"_gbk), Datum(GbkText()));
  EXPECT_EQ(map.Put("a"_gbk, "1"_gbk), kAdded);
  EXPECT_EQ(map.Put("A"_gbk, "2"_gbk), kAdded);
  EXPECT_EQ(map.Put("a"_gbk, "3"_gbk), kReplaced);
  EXPECT_EQ(map.Put("a"_gbk, 4), kRefused);
  EXPECT_TRUE(map.ContainsValue("3"_gbk) && !map.ContainsValue("1"_gbk));
  map.Remove("A"_gbk);
  EXPECT_FALSE(map.ContainsKey("A"_gbk));
  EXPECT_THAT(map.Values(), ElementsAre("3"_gbk));
}

TEST(TypedHashMap, WalksBucketsInOrderAndGrowsAtTheNinthKey) {
  TypedHashMap map;
  map.Create(kInteger, kInteger);
  for (const int key : {1, 12, 254, INT32_MIN, 3, 4, 5, 6}) map.Put(key, 0);
  // The order fits 11 buckets: 1, 12 and 254 all leave the remainder 1, and the newest in a bucket
  // comes first.
  EXPECT_THAT(map.Keys(), ElementsAre(INT32_MIN, 254, 12, 1, 3, 4, 5, 6));
  map.Put(7, 0);  // 1 and 254 share a bucket again, and have changed places
  // With 23 buckets 12 has one of its own, while 1 and 254 still leave 1. Moving them over one by
  // one reversed them.
  EXPECT_THAT(map.Keys(), ElementsAre(INT32_MIN, 1, 254, 3, 4, 5, 6, 7, 12));

  map.ForEach([&](const Datum& key, const Datum&) {
    map.Remove(key);
    // Returning true ends the walk. The current key may be removed during it: INT32_MIN, 1, 254
    // and 3 go, and five of nine remain.
    return key == Datum(3);
  });
  EXPECT_EQ(map.Count(), 5);
}

TEST(TypedHashMap, SavesAndLoadsItsSerialForm) {
  TypedHashMap map;
  map.Create(kText, kText);
  map.Put("a"_gbk, "b"_gbk);
  EXPECT_EQ(map.Save(), Form({10, 10, 1, 24, 26}, "a\0b\0"s));

  // Short byte sets hash by their block's header, so these two share a bucket.
  const ByteSet form =
      Form({11, 3, 3, 0, 7, 40, 8, 49, 0xFFFFFFFF}, "\1\0\0\0\1\0\0\0y\1\0\0\0\1\0\0\0x"s);
  map.Create(kByteSet, kInteger);
  // This set goes in first but is written last, behind the y that shares its bucket. The empty set
  // has the offset 0 and no block, so y begins at 40 and x nine bytes later.
  map.Put(ByteSet{std::byte{'x'}}, -1);
  map.Put(ByteSet{std::byte{'y'}}, 8);
  map.Put(ByteSet(), 7);
  EXPECT_EQ(map.Save(), form);
  TypedHashMap loaded;
  ASSERT_TRUE(loaded.Load(form));
  EXPECT_THAT(loaded.Entries(), testing::UnorderedElementsAreArray(map.Entries()));

  // The key 1 appears twice in this form; the later value wins and one entry remains.
  ASSERT_TRUE(loaded.Load(Form({3, 3, 2, 1, 5, 1, 6})));
  EXPECT_THAT(loaded.Values(), ElementsAre(6));
}

TEST(TypedHashMap, RefusesAFormThatClaimsDataItDoesNotHold) {
  // The forms fail in different ways: no count, no leading word, an unknown kind, a count beyond
  // the data, an offset at the end, a text without its closing zero, a block length that is
  // missing or far too large, and two items that claim the same bytes.
  for (const ByteSet& form : {
           Form({3, 3}),
           ByteSet(16),
           Form({4, 3, 0}),
           Form({3, 3, 0x7FFFFFF0}),
           Form({10, 3, 1, 24, 0}),
           Form({10, 3, 1, 24, 0}, "no end"),
           Form({3, 11, 1, 0, 24, 1}),
           Form({3, 11, 1, 0, 24, 1, 0xFFFFFFFC}, "ab"),
           Form({10, 10, 1, 24, 24}, "a\0"s),
           Form({3, 11, 2, 1, 32, 2, 32, 1, 2}, "ab"),
       }) {
    TypedHashMap map;
    map.Create(kText, kText);
    // The map was usable before; a refused form leaves it without a table rather than with its old
    // one.
    EXPECT_FALSE(map.Load(form) || map.IsCreated());
    EXPECT_EQ(map.Get("a"_gbk), Datum(GbkText()));
  }
}

TEST(TypedHashMap, HoldersShareATableUntilItIsFreed) {
  TypedHashMap first;
  first.Create(kInteger, kText);
  TypedHashMap second;
  second.SetHandle(first.GetHandle());
  const TypedHashMap third = first;
  // A weak pointer watches the handle without being a holder, so the count at the end is that of
  // the maps.
  const std::weak_ptr handle = first.GetHandle();
  first.Put(1, "2"_gbk);
  first.Detach();
  EXPECT_EQ(third.Get(1), Datum("2"_gbk));
  // Freeing through one holder takes the table from the others too, unlike Detach, which only let
  // first go.
  second.FreeTable();
  EXPECT_FALSE(third.IsCreated() || third.ContainsKey(1));
  for (const TypedHashMap& map : {first, second, third}) EXPECT_EQ(map.Get(1), Datum(GbkText()));
  // The copies made for the loop above are gone by now, and one of the three maps still holds the
  // handle.
  EXPECT_EQ(handle.use_count(), 1);
}

}  // namespace
}  // namespace tarnvale
