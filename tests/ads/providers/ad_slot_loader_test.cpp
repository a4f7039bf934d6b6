/*
 * Drives a slot's waterfall through the dummy provider: Load asks for the first unit, a no fill
 * moves on to the next, and a success or the end of the list ends the pass. The tests answer
 * requests by hand and read their order from the analytics events. What follows a pass depends on
 * how it ended: a timed retry, a rest at the request limits, or a new pass once the shown ad is
 * hidden. The last test links two slots, where the parent's load sets off the child's.
 */
#include "ads/providers/ad_slot_loader.h"

#include <gtest/gtest.h>

#include "ads/providers/providers_fixture.h"

namespace ads {
namespace {

using Units = std::vector<std::string>;

// One interstitial slot "main" of dummy units; an empty id leaves a unit
// unconfigured.
std::string SlotDocument(const Units& ids, int limit) {
  std::string units;
  for (const auto& id : ids) {
    if (!units.empty()) units += ",";
    units += R"({"adunit":{"mediation":"dummy","android_adunit_id":")" + id + R"("},"request_count_limit":)" +
             std::to_string(limit) + "}";
  }
  return R"({"ad_remote_config":{"interstitial_adslots":{"adslots":{"main":{"adunits":[)" + units + "]}}}}}";
}

class AdSlotLoaderTest : public ::testing::Test, protected testing::ProvidersFixture {
 protected:
  // Retries wait in real time: scaled time stands still.
  AdSlotLoaderTest() { loop.time().set_time_scale(0); }
  // The dummy answers `count` requests in turn with no fill.
  void NoFill(int count) {
    // An answer can set off the next unit's request at once, so NoFill(3) runs through a whole
    // pass over three units without stepping the loop.
    for (int i = 0; i < count; ++i) dummy->DebugFailToLoad(AdFormat::Interstitial);
  }
};

TEST_F(AdSlotLoaderTest, AWaterfallAtItsLimitsRestsUntilTheLimitsAreReset) {
  Start(SlotDocument({"u1", "u2", "u3"}, 2));
  const auto slot = InterstitialSlot("main");
  slot->Load();
  NoFill(3);
  EXPECT_EQ(RequestedInterstitials(), (Units{"u1", "u2", "u3"})) << "a failure moves on at once";
  EXPECT_TRUE(log.Contains(R"([KVRSDK][Ads] Ad slot ("main",int) retry request in 20 seconds)"));

  // 195 frames of 0.1 s make 19.5 s, just short of the 20 s wait; the 10 frames after them reach
  // 20.5 s.
  loop.StepFrames(195, 0.1);
  EXPECT_EQ(RequestedInterstitials().size(), 3u) << "the retry waits 20 s";
  loop.StepFrames(10, 0.1);
  EXPECT_EQ(RequestedInterstitials().size(), 4u);
  EXPECT_EQ(slot->RetryCount(), 1);

  // The second pass brings each unit to 2 requests, its limit, so the 600 frames below, 60 s, go
  // by without a request.
  NoFill(3);
  EXPECT_EQ(RequestedInterstitials(), (Units{"u1", "u2", "u3", "u1", "u2", "u3"}));
  EXPECT_TRUE(log.Contains(R"([KVRSDK][Ads] Ad slot "main" load skipped due to all adunits hit request limit)"));
  loop.StepFrames(600, 0.1);
  EXPECT_EQ(RequestedInterstitials().size(), 6u) << "no retry is scheduled at the limits";
  EXPECT_EQ(std::get<int>(*Events("Ad_Request_Interstitial").back().Payload->Find("retry_count")), 1);

  // Load alone would be skipped, as all three units have used up their limit; the reset makes u1
  // available again.
  slot->ResetRequestLimit();
  slot->Load();
  EXPECT_EQ(RequestedInterstitials().back(), "u1");
}

TEST_F(AdSlotLoaderTest, AnUnconfiguredUnitIsPassedOver) {
  Start(SlotDocument({"u1", "", "u3"}, -1));
  const auto slot = InterstitialSlot("main");
  slot->Load();
  NoFill(1);
  EXPECT_EQ(RequestedInterstitials(), (Units{"u1", "u3"})) << "the slot goes on past the unit with no id";
  EXPECT_TRUE(log.Contains(R"([KVRSDK][Ads] Ad slot "main" adunit (dummy,"",int) not configured)"));
}

TEST_F(AdSlotLoaderTest, ASuccessStartsTheNextPassAtTheTop) {
  Start(SlotDocument({"u1", "u2"}, -1));
  const auto slot = InterstitialSlot("main");
  std::vector<double> loaded;
  const auto onLoaded = slot->OnLoaded().Subscribe([&](const AdInfo& info) { loaded.push_back(info.Revenue); });
  const std::string firstRequestSlot = slot->RequestSlotId();
  slot->Load();
  NoFill(1);
  dummy->DebugLoad(AdFormat::Interstitial, AdInfo{"", std::nullopt, "net", "c", 0.004});
  EXPECT_EQ(loaded, std::vector<double>{0.004});
  EXPECT_NE(slot->RequestSlotId(), firstRequestSlot) << "a load starts a new request slot";
  slot->Load();
  EXPECT_EQ(RequestedInterstitials().size(), 2u) << "a slot holding an ad loads nothing";

  // u2 is the unit that loaded, since u1 gave no fill. Showing it empties the slot, and the new
  // pass starts at u1 instead of going on from u2.
  const auto unit = slot->AdSlotLayout().AdUnits()[1];
  ASSERT_TRUE(unit->IsLoaded());
  unit->Show([](bool) {});
  loop.StepFrames(2, 0.01);
  EXPECT_EQ(RequestedInterstitials(), (Units{"u1", "u2", "u1"})) << "the hidden ad reloads from the top";
}

TEST_F(AdSlotLoaderTest, AChildSlotLoadsAtTheParentsPrice) {
  Start(R"({"ad_remote_config":{"interstitial_adslots":{"adslots":{
      "post":{"parent":"main","adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"c1"},"request_count_limit":1}]},
      "main":{"adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"p1"}}]}}}}})");
  const auto parent = InterstitialSlot("main");
  const auto child = InterstitialSlot("post");
  manager.AddSlotLoader(AdFormat::Interstitial, parent);
  manager.AddSlotLoader(AdFormat::Interstitial, child, parent.get());
  child->Load();
  // This failure uses up c1's limit of 1, so the second request for c1 further down can come only
  // after a reset.
  NoFill(1);
  EXPECT_TRUE(log.Contains(R"(Ad slot "post" load skipped due to all adunits hit request limit)"));

  manager.RequestInterstitial();
  EXPECT_EQ(RequestedInterstitials(), (Units{"c1", "p1"})) << "requests load the top-level slots only";
  dummy->DebugLoad(AdFormat::Interstitial, AdInfo{"p1", std::nullopt, "net", "c", 0.0025}, "p1");
  EXPECT_EQ(RequestedInterstitials(), (Units{"c1", "p1", "c1"})) << "the parent's load resets and loads the child";
  const auto childRequest = Events("Ad_Request_Interstitial").back();
  // The floor is a price per thousand impressions: the parent's revenue of 0.0025 for one
  // impression times 1000 gives 2.5.
  EXPECT_FLOAT_EQ(std::get<float>(*childRequest.Payload->Find("cpm_floor")), 2.5f);
  EXPECT_EQ(std::get<std::string>(*childRequest.Payload->Find("ad_slot_id")), "post");
}

}  // namespace
}  // namespace ads
