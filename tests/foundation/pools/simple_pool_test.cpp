#include "foundation/pools/simple_pool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/pools/lists_pool.h"
#include "foundation/pools/reusables_pool.h"

namespace foundation {
namespace {

TEST(SimplePoolTest, HandsOutTheLastReturnedFirstThenNewOnes) {
  SimplePool<std::string> pool(4);
  pool.Return("first");
  pool.Return("second");
  EXPECT_EQ(pool.Get(), "second");
  EXPECT_EQ(pool.Get(), "first");
  EXPECT_EQ(pool.Get(), "");
}

TEST(ListsPoolTest, AReturnedListComesBackEmptyWithItsStorage) {
  ListsPool<int> pool;
  std::vector<int> list = pool.Get();
  list = {1, 2, 3, 4, 5};
  const int* storage = list.data();
  const auto capacity = list.capacity();
  pool.Return(std::move(list));

  const std::vector<int> again = pool.Get();
  EXPECT_TRUE(again.empty());
  EXPECT_EQ(again.data(), storage);
  EXPECT_EQ(again.capacity(), capacity);
}

struct CapacityCase {
  std::int32_t defaultListCapacity;
  std::size_t atLeast;
};

class ListsPoolCapacityTest : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(ListsPoolCapacityTest, NewListsStartWithTheConfiguredCapacity) {
  ListsPool<int> pool(2, GetParam().defaultListCapacity);
  const auto list = pool.Get();
  EXPECT_TRUE(list.empty());
  if (GetParam().defaultListCapacity == ListsPool<int>::kDefaultCapacity)
    EXPECT_EQ(list.capacity(), std::vector<int>().capacity());
  else
    EXPECT_GE(list.capacity(), GetParam().atLeast);
}

INSTANTIATE_TEST_SUITE_P(Capacities, ListsPoolCapacityTest,
                         ::testing::Values(CapacityCase{-1, 0}, CapacityCase{0, 0}, CapacityCase{16, 16},
                                           CapacityCase{1000, 1000}));

TEST(ListsPoolTest, RefusesANegativeListCapacity) { EXPECT_THROW(ListsPool<int>(2, -2), std::invalid_argument); }

struct Bullet final : IReusable {
  int hits = 0;
  int preparations = 0;
  void PrepareForReuse() override {
    hits = 0;
    ++preparations;
  }
};

TEST(ReusablesPoolTest, PreparesEachItemAsItComesBack) {
  ReusablesPool<Bullet> pool(3);
  Bullet fresh = pool.Get();
  EXPECT_EQ(fresh.preparations, 0);
  fresh.hits = 3;
  pool.Return(fresh);
  const Bullet reused = pool.Get();
  EXPECT_EQ(reused.hits, 0);
  EXPECT_EQ(reused.preparations, 1);
}

}  // namespace
}  // namespace foundation
