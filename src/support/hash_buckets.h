#pragma once

#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <span>
#include <utility>
#include <vector>

namespace tarnvale {

inline constexpr int kDefaultBucketCount = 11;
inline constexpr float kDefaultLoadFactor = 0.75F;

// h = h * 31 + byte, from the last byte to the first.
inline std::uint32_t HashBackwards(std::span<const std::byte> bytes) {
  std::uint32_t hash = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    hash = hash * 31 + std::to_integer<std::uint32_t>(*byte);
  }
  return hash;
}

inline bool IsValidTableShape(int capacity, float loadFactor) {
  return capacity >= 0 && loadFactor > 1e-7F;
}

// The chained buckets under the JSON member table and the typed hash map. The standard containers
// will not do, since the growth steps and the order of a walk show in saved data.
template <typename Entry>
class HashBuckets {
 public:
  explicit HashBuckets(int capacity = kDefaultBucketCount, float loadFactor = kDefaultLoadFactor)
      : chains_(static_cast<std::size_t>(capacity)), loadFactor_(loadFactor) {}

  std::size_t Capacity() const { return chains_.size(); }
  std::size_t Count() const { return count_; }

  template <typename Matches>
  const Entry* Find(std::uint32_t hash, Matches matches) const {
    if (count_ == 0) return nullptr;
    for (const Link& link : chains_[BucketOf(hash)]) {
      if (link.hash == hash && matches(link.entry)) return &link.entry;
    }
    return nullptr;
  }

  template <typename Matches>
  Entry* Find(std::uint32_t hash, Matches matches) {
    return const_cast<Entry*>(std::as_const(*this).Find(hash, matches));
  }

  // Whether the count has reached the threshold, trunc(capacity * loadFactor).
  bool IsFull() const {
    return Capacity() == 0 ||
           static_cast<double>(count_ + 1) > static_cast<double>(Capacity()) * loadFactor_;
  }

  void Grow() {
    for (Chain& old : std::exchange(chains_, std::vector<Chain>(2 * Capacity() + 1))) {
      while (!old.empty()) {
        Chain& chain = chains_[BucketOf(old.front().hash)];
        chain.splice_after(chain.before_begin(), old, old.before_begin());
      }
    }
  }

  // The caller grows a full table first.
  void Add(std::uint32_t hash, Entry entry) {
    chains_[BucketOf(hash)].push_front({hash, std::move(entry)});
    ++count_;
  }

  template <typename Matches>
  void Remove(std::uint32_t hash, Matches matches) {
    if (count_ == 0) return;
    count_ -=
        chains_[BucketOf(hash)].remove_if([&](const Link& link) { return matches(link.entry); });
  }

  void Clear() {
    for (Chain& chain : chains_) chain.clear();
    count_ = 0;
  }

  // Bucket by bucket, each chain from its head.
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (const Chain& chain : chains_) {
      for (const Link& link : chain) visit(link.entry);
    }
  }

 private:
  struct Link {
    std::uint32_t hash;
    Entry entry;
  };
  using Chain = std::forward_list<Link>;

  std::size_t BucketOf(std::uint32_t hash) const { return (hash & 0x7FFFFFFFU) % Capacity(); }

  std::vector<Chain> chains_;
  float loadFactor_;
  std::size_t count_ = 0;
};

}  // namespace tarnvale
