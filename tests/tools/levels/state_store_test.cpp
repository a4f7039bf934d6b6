#include "levels/state_store.h"

#include <gtest/gtest.h>

#include <array>

namespace levels {
namespace {

TEST(StateStore, KeepsEveryStateOnceThroughGrowth) {
  StateStore store(5);
  // Enough keys to grow the index several times; keys that differ in one
  // byte only, and in the tail past the last whole word.
  for (std::uint32_t i = 0; i < 5000; ++i) {
    const std::array<std::uint8_t, 5> key{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 7, 7,
                                          static_cast<std::uint8_t>(i % 3)};
    const auto [id, inserted] = store.Insert(key);
    ASSERT_TRUE(inserted) << i;
    ASSERT_EQ(id, i);
  }
  for (std::uint32_t i = 0; i < 5000; i += 7) {
    const std::array<std::uint8_t, 5> key{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 7, 7,
                                          static_cast<std::uint8_t>(i % 3)};
    const auto [id, inserted] = store.Insert(key);
    EXPECT_FALSE(inserted) << i;
    EXPECT_EQ(id, i);
    EXPECT_TRUE(std::equal(key.begin(), key.end(), store.Key(id).begin()));
  }
  EXPECT_EQ(store.size(), 5000u);
}

}  // namespace
}  // namespace levels
