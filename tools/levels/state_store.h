#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace levels {

// Every state the search has met, stored once: fixed-width keys side by side
// in one buffer, found again through an open-addressing index. A state is
// named by its insertion number.
class StateStore {
 public:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  explicit StateStore(std::size_t keySize);

  // The state's number and true when it was new.
  std::pair<std::uint32_t, bool> Insert(std::span<const std::uint8_t> key);
  [[nodiscard]] std::span<const std::uint8_t> Key(std::uint32_t id) const {
    return {keys_.data() + static_cast<std::size_t>(id) * keySize_, keySize_};
  }
  [[nodiscard]] std::size_t size() const { return count_; }
  // Memory held by the keys and the index.
  [[nodiscard]] std::size_t bytes() const { return keys_.capacity() + index_.capacity() * sizeof(Slot); }

 private:
  struct Slot {
    std::uint32_t id = kNone;
    std::uint32_t fingerprint = 0;
  };

  [[nodiscard]] static std::uint64_t Hash(std::span<const std::uint8_t> key);
  void Grow();

  std::size_t keySize_;
  std::size_t count_ = 0;
  std::vector<std::uint8_t> keys_;
  std::vector<Slot> index_;
};

}  // namespace levels
