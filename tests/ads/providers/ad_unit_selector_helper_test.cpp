/*
 * Checks how one unit is picked out of many: the loaded unit with the highest revenue, failing
 * that the first configured one, failing that an unconfigured one. Unit brings dummy units into
 * these states. The same choice is also made across the units of several slots taken together.
 */
#include "ads/providers/ad_unit_selector_helper.h"

#include <gtest/gtest.h>

#include "ads/providers/providers_fixture.h"

namespace ads {
namespace {

class AdUnitSelectorHelperTest : public ::testing::Test, protected testing::ProvidersFixture {
 protected:
  // A unit of `id` (none configured when empty), loaded at `revenue` when
  // given.
  std::shared_ptr<IAdUnit> Unit(const std::string& id, std::optional<double> revenue = std::nullopt) {
    auto unit = dummy->GetInterstitialAdUnit(id, "", std::make_shared<AdUnitSettings>([id] { return id; }));
    if (revenue) {
      unit->Request(0);
      // The id limits the answer to this unit, so units made earlier keep their state and revenue.
      dummy->DebugLoad(AdFormat::Interstitial, AdInfo{id, std::nullopt, "net", "c", *revenue}, id);
    }
    return unit;
  }
};

TEST_F(AdUnitSelectorHelperTest, PrefersTheBestLoadedThenTheFirstConfiguredUnit) {
  Start();
  const auto unconfigured = Unit("");
  const auto idle = Unit("idle");
  const auto cheap = Unit("cheap", 0.001);
  const auto dear = Unit("dear", 0.003);
  const auto tie = Unit("tie", 0.003);
  using Helper = AdUnitSelectorHelper;
  // 0.003 beats 0.001, and of the two units at 0.003 the earlier one wins. The unconfigured unit
  // stands first to show that position alone does not decide.
  EXPECT_EQ(Helper::SelectAdUnitWithMaximumRevenue({unconfigured, idle, cheap, dear, tie}), dear)
      << "a tie keeps list order";
  EXPECT_EQ(Helper::SelectAdUnitWithMaximumRevenue({unconfigured, idle}), idle);
  EXPECT_EQ(Helper::SelectAdUnitWithMaximumRevenue({unconfigured}), unconfigured);
  // The list type is written out because a bare {} would fit the overload for slot loaders too.
  EXPECT_EQ(Helper::SelectAdUnitWithMaximumRevenue(IAdSlotLayout::AdUnitList{}), nullptr);
}

TEST_F(AdUnitSelectorHelperTest, CollectsTheUnitsOfEverySlotInOrder) {
  Start();
  const auto a = Unit("a");
  const auto b = Unit("b");
  const auto c = Unit("c", 0.002);
  const std::vector<std::shared_ptr<IAdSlotLoader>> loaders{
      std::make_shared<AdSlotLoader>(manager, "one", "int",
                                     std::make_shared<ProxyAdSlotLayout>(IAdSlotLayout::AdUnitList{a, b})),
      std::make_shared<AdSlotLoader>(manager, "two", "int",
                                     std::make_shared<ProxyAdSlotLayout>(IAdSlotLayout::AdUnitList{c}))};
  IAdSlotLayout::AdUnitList units;
  AdUnitSelectorHelper::CollectAdUnits(loaders, units);
  EXPECT_EQ(units, (IAdSlotLayout::AdUnitList{a, b, c}));
  // c is the only loaded unit, so it wins from the second slot over the idle units ahead of it.
  EXPECT_EQ(AdUnitSelectorHelper::SelectAdUnitWithMaximumRevenue(loaders), c);
}

}  // namespace
}  // namespace ads
