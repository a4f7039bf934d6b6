/*
 * Checks the price of a revive, worked out from the end-flow record as base price times multiplier
 * to the power of the revive count.
 */
#include "level/play_on_service.h"

#include <gtest/gtest.h>

#include "foundation/memory_data_sources.h"

namespace level {
namespace {

std::shared_ptr<Calmorren::Data::InMemoryDataSource<app::GameEndFlow>> EndFlow(int price, float multiplier) {
  app::GameEndFlow flow;
  flow.playOn.priceCoins = price;
  flow.playOn.priceMultiplier = multiplier;
  return std::make_shared<Calmorren::Data::InMemoryDataSource<app::GameEndFlow>>(flow);
}

// Raised prices are rounded to tens: 900 x 1.5^3 is 3037.5, or 303.75 tens, which gives 3040. A
// count of zero or below returns the base price as it is.
TEST(PlayOnService, RevivePriceTable) {
  struct Case {
    int price;
    float multiplier;
    int count;
    int expected;
  };
  const Case cases[] = {
      {100, 1.5f, 0, 100},  {100, 1.5f, 1, 150},  {100, 1.5f, 2, 220},  // 22.5 rounds to the even 22
      {105, 2.0f, 0, 105},                                              // the base price is not rounded
      {100, 1.5f, -1, 100}, {900, 1.5f, 3, 3040},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlayOnService(EndFlow(c.price, c.multiplier)).GetRevivePrice(c.count), c.expected)
        << c.price << " x " << c.multiplier << "^" << c.count;
}

TEST(PlayOnService, ReadsTheLatestRecordOnEveryCall) {
  const auto source = EndFlow(100, 1.5f);
  const PlayOnService service(source);
  EXPECT_EQ(service.GetRevivePrice(1), 150);
  // Saves a new record into the source the service already holds; 200 x 2 = 400 shows that nothing
  // was cached.
  ASSERT_FALSE(source->Save(EndFlow(200, 2.0f)->Load().Result).IsError());
  EXPECT_EQ(service.GetRevivePrice(1), 400);
}

// Without a record the call throws instead of returning a price of zero.
TEST(PlayOnService, NoRecordIsAClearError) {
  const PlayOnService service(std::make_shared<Calmorren::Data::InMemoryDataSource<app::GameEndFlow>>());
  EXPECT_THROW((void)service.GetRevivePrice(1), std::runtime_error);
}

}  // namespace
}  // namespace level
