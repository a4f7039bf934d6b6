/*
 * Checks how candidate units are ranked for an interstitial call, and when a rewarded unit may
 * stand in. Each case sets up both slots, loads up to two of the three units at given revenues,
 * then compares the ranked ids and the recorded swap reason with the expected ones. The slots have
 * to be built before a unit is loaded, because loading looks the unit up in them.
 */
#include "ads/core/ad_unit_selector.h"

#include <gtest/gtest.h>

#include <optional>

#include "ads/providers/providers_fixture.h"

namespace ads {
namespace {

// One interstitial slot of units i1, i2 and one rewarded slot of r1; a
// revenue loads that unit.
struct SelectCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold only
  // letters, digits or underscores.
  const char* name;
  bool swap;
  // Without a value the unit is left unloaded, which differs from loading it at zero revenue.
  std::optional<double> i2Revenue;
  std::optional<double> r1Revenue;
  std::vector<std::string> ranking;
  // Without a value the payload must not contain the swap_reason key at all.
  std::optional<std::string> swapReason;
};

class AdUnitSelectorTest : public ::testing::TestWithParam<SelectCase>, protected testing::ProvidersFixture {
 protected:
  // Both loaders are null until this has run. Start comes first, so the configuration is applied
  // by the time the layouts are created.
  void Slots(bool swap) {
    Start(std::string(R"({"ad_remote_config":{"ads_enable_rewarded_instead_interstitial":)") +
          (swap ? "true" : "false") + R"(,
        "interstitial_adslots":{"adslots":{"main":{"adunits":[
          {"adunit":{"mediation":"dummy","android_adunit_id":"i1"}},
          {"adunit":{"mediation":"dummy","android_adunit_id":"i2"}}]}}},
        "rewarded_video_adslots":{"adslots":{"main":{"adunits":[
          {"adunit":{"mediation":"dummy","android_adunit_id":"r1"}}]}}}}})");
    interstitial = InterstitialSlot("main");
    rewarded = std::make_shared<AdSlotLoader>(
        manager, "main", "rv", std::make_shared<CustomAdSlotLayout>(manager, "main", AdFormat::Rewarded));
    manager.AddSlotLoader(AdFormat::Interstitial, interstitial);
    manager.AddSlotLoader(AdFormat::Rewarded, rewarded);
  }
  void LoadWith(AdFormat format, const std::string& id, double revenue) {
    // Only the unit with this id is requested; DebugLoad then completes that request with the
    // given revenue.
    for (const auto& unit : (format == AdFormat::Interstitial ? interstitial : rewarded)->AdSlotLayout().AdUnits())
      if (unit->AdUnitId() == id) unit->Request(0);
    AdInfo info = AdInfo::Empty(id);
    info.Revenue = revenue;
    dummy->DebugLoad(format, info, id);
  }
  static std::vector<std::string> Ids(const AdUnitSelector::AdUnitList& units) {
    std::vector<std::string> ids;
    for (const auto& unit : units) ids.push_back(unit->AdUnitId());
    return ids;
  }

  std::shared_ptr<AdSlotLoader> interstitial;
  std::shared_ptr<AdSlotLoader> rewarded;
};

TEST_P(AdUnitSelectorTest, RanksLoadedUnitsByRevenueAndRecordsWhyAStandInWon) {
  const auto& param = GetParam();
  Slots(param.swap);
  if (param.i2Revenue) LoadWith(AdFormat::Interstitial, "i2", *param.i2Revenue);
  if (param.r1Revenue) LoadWith(AdFormat::Rewarded, "r1", *param.r1Revenue);
  // i1 is not loaded in any case, so its place shows where unloaded units go: behind the loaded
  // ones.
  const AdUnitSelector selector(manager, AdFormat::Interstitial);

  AdPayload parameters;
  EXPECT_EQ(Ids(selector.Select(&parameters)), param.ranking);
  const auto* reason = parameters.Find("swap_reason");
  if (param.swapReason) {
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(std::get<std::string>(*reason), *param.swapReason);
  } else {
    EXPECT_EQ(reason, nullptr);
  }
  // Ranking a second time also shows that the first call left the candidates as they were.
  EXPECT_EQ(Ids(selector.Select(nullptr)), param.ranking) << "no parameters: the same ranking";
}

// In the second case r1 has the highest revenue, 0.5, but the swap is off and it is not even
// listed. With the swap on, r1 at 0.002 beats i2 at 0.001 for "cpm" and loses to 0.003 with no
// reason recorded. With no interstitial loaded it leads for "no_fill", and i1 and i2 follow in
// slot order.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdUnitSelectorTest,
    ::testing::Values(
        SelectCase{"NothingLoadedKeepsSlotOrder", false, std::nullopt, std::nullopt, {"i1", "i2"}, std::nullopt},
        SelectCase{"ALoadedUnitComesFirst", false, 0.001, 0.5, {"i2", "i1"}, std::nullopt},
        SelectCase{"ARicherRewardedWinsOnCpm", true, 0.001, 0.002, {"r1", "i2", "i1"}, "cpm"},
        SelectCase{"APoorerRewardedLoses", true, 0.003, 0.002, {"i2", "r1", "i1"}, std::nullopt},
        SelectCase{"ARewardedFillsWhenNoInterstitialLoaded", true, std::nullopt, 0.002, {"r1", "i1", "i2"}, "no_fill"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ads
