/*
 * Gives each distinct fixed-size key an id in order of insertion and keeps the keys back to back
 * in one array. A hash index with linear probing maps a key to its id, and Insert serves as both
 * lookup and addition.
 */
#include "levels/state_store.h"

#include <algorithm>
#include <cstring>

namespace levels {

// Slots are chosen with a bit mask, so the index size must stay a power of two; Grow keeps it so
// by doubling.
StateStore::StateStore(std::size_t keySize) : keySize_(keySize), index_(1024) {}

std::uint64_t StateStore::Hash(std::span<const std::uint8_t> key) {
  // 8 bytes at a time through a multiply-xorshift mix.
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ key.size();
  std::size_t i = 0;
  for (; i + 8 <= key.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, key.data() + i, 8);
    h = (h ^ word) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, key.data() + i, key.size() - i);
  h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 29);
}

std::pair<std::uint32_t, bool> StateStore::Insert(std::span<const std::uint8_t> key) {
  // Keeps the index at most half full, so each probe meets an empty slot and ends. The 513th key
  // doubles 1024 slots to 2048.
  if ((count_ + 1) * 2 > index_.size()) Grow();
  const std::uint64_t hash = Hash(key);
  const auto fingerprint = static_cast<std::uint32_t>(hash >> 32);
  const std::size_t mask = index_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    Slot& slot = index_[at];
    if (slot.id == kNone) {
      slot = {static_cast<std::uint32_t>(count_), fingerprint};
      keys_.insert(keys_.end(), key.begin(), key.end());
      return {static_cast<std::uint32_t>(count_++), true};
    }
    // The fingerprint rejects most other keys cheaply; equal fingerprints still need the full
    // comparison.
    if (slot.fingerprint == fingerprint && std::equal(key.begin(), key.end(), Key(slot.id).begin()))
      return {slot.id, false};
  }
}

void StateStore::Grow() {
  std::vector<Slot> grown(index_.size() * 2);
  const std::size_t mask = grown.size() - 1;
  for (const Slot& slot : index_) {
    if (slot.id == kNone) continue;
    // Slots hold only the upper half of the hash, so the position is computed again from the key.
    // Ids do not change.
    std::size_t at = Hash(Key(slot.id)) & mask;
    while (grown[at].id != kNone) at = (at + 1) & mask;
    grown[at] = slot;
  }
  index_ = std::move(grown);
}

}  // namespace levels
