/*
 * Follows single ad units through request, load, failure, timeout, expiry and show, with the dummy
 * provider playing the ad network. Answers arrive through callbacks shared by the units of a
 * format, so the tests send them by id or raise the callbacks directly to see which ones a unit
 * takes. Start must come before a request that is meant to reach the provider; one test leaves it
 * out on purpose.
 */
#include "ads/providers/ad_unit.h"

#include <gtest/gtest.h>

#include "ads/providers/providers_fixture.h"

namespace ads {
namespace {

class AdUnitTest : public ::testing::Test, protected testing::ProvidersFixture {
 protected:
  std::shared_ptr<IAdUnit> Unit(AdFormat format, const std::string& id) {
    auto settings = std::make_shared<AdUnitSettings>([id] { return id; });
    return format == AdFormat::Interstitial ? dummy->GetInterstitialAdUnit(id, "tag", settings)
                                            : dummy->GetRewardedVideoAdUnit(id, "tag", settings);
  }
};

TEST_F(AdUnitTest, TextFormAndTypeNameTheFormat) {
  Start();
  EXPECT_EQ(Unit(AdFormat::Interstitial, "a")->ToString(), R"((dummy,"a",int))");
  EXPECT_EQ(Unit(AdFormat::Rewarded, "a")->ToString(), R"((dummy,"a",rv))");
  EXPECT_EQ(Unit(AdFormat::Rewarded, "a")->AnalyticsType(), "rewarded");
}

TEST_F(AdUnitTest, ARequestBeforeTheProviderIsReadyIsCountedButNotSent) {
  // These are the steps of Start without the frames that let the dummy finish its initialisation,
  // so the request meets a provider that is set but not ready.
  manager.Init().Forget();
  manager.SetProviders(dummy, {});
  (void)dummy->Init(manager);
  const auto unit = Unit(AdFormat::Interstitial, "a");
  unit->Request(0);
  EXPECT_EQ(manager.Stats().InterstitialRequestCount, 1);
  EXPECT_EQ(Events("Ad_Request_Interstitial").size(), 1u);
  EXPECT_FALSE(unit->IsLoading()) << "the provider is not initialised yet";
  EXPECT_EQ(unit->FunnelId(), 1);
}

TEST_F(AdUnitTest, ItKeepsOnlyTheCallbacksOfItsOwnId) {
  Start();
  const auto unit = Unit(AdFormat::Rewarded, "a");
  const auto twin = Unit(AdFormat::Rewarded, "a");
  unit->Request(0);
  dummy->DebugLoad(AdFormat::Rewarded, std::nullopt, "b");
  EXPECT_TRUE(unit->IsLoading()) << "another id's load changes nothing";
  // With no AdInfo passed, the dummy reports one of its own, which is where dummy_network below
  // comes from. The twin never made a request, so the shared id alone is enough for it to load.
  dummy->DebugLoad(AdFormat::Rewarded, std::nullopt, "a");
  EXPECT_TRUE(unit->IsLoaded());
  EXPECT_TRUE(twin->IsLoaded()) << "two units of one id both hear it";
  EXPECT_EQ(unit->AdInfo().NetworkName, "dummy_network");
  unit->Request(0);
  EXPECT_TRUE(log.Contains("Request rewarded video skipped: configured=True loading=False loaded=True"));
}

TEST_F(AdUnitTest, ARewardedFailureNeverNamesItsAuctionAndADestroyedUnitHearsNothing) {
  Start();
  const auto unit = Unit(AdFormat::Rewarded, "a");
  int failures = 0;
  const auto failed = unit->OnFailedToLoad().Subscribe([&](IAdUnit&, const ErrorInfo&) { ++failures; });
  unit->Request(0);
  // Raised directly to put an auction id into the error: the event must leave the id out, while
  // the message does arrive under "error".
  dummy->Callbacks(AdFormat::Rewarded).FailedToLoad.Raise(ErrorInfo{"a", "auction-1", "no fill"});
  const auto event = Events("Ad_Request_FailedToLoad_Rewarded").at(0);
  EXPECT_FALSE(event.Payload->Contains("auction_id"));
  EXPECT_EQ(std::get<std::string>(*event.Payload->Find("error")), "no fill");
  unit->Destroy();
  dummy->DebugFailToLoad(AdFormat::Rewarded, "a");
  EXPECT_EQ(failures, 1);
}

TEST_F(AdUnitTest, ALoadThatIsNeverAnsweredFailsAfterItsTimeLimitInRealTime) {
  Start();
  const auto unit = Unit(AdFormat::Interstitial, "a");
  std::vector<std::string> failures;
  const auto failed =
      unit->OnFailedToLoad().Subscribe([&](IAdUnit&, const ErrorInfo& error) { failures.push_back(error.Message); });
  loop.time().set_time_scale(0);
  unit->Request(0);
  // 10 frames of a twentieth of the limit reach half of it; the 12 that follow bring the total to
  // 22 twentieths, just past it.
  loop.StepFrames(10, AdUnit::kLoadTimeLimitSeconds / 20);
  EXPECT_TRUE(unit->IsLoading()) << "within the limit the unit waits";
  loop.StepFrames(12, AdUnit::kLoadTimeLimitSeconds / 20);
  loop.time().set_time_scale(1);
  EXPECT_FALSE(unit->IsLoading()) << "the limit runs in real time, even with the game paused";
  EXPECT_EQ(failures, std::vector<std::string>{"Load timed out"});
  EXPECT_EQ(Events("Ad_Request_FailedToLoad_Interstitial").size(), 1u);

  dummy->Callbacks(AdFormat::Interstitial).FailedToLoad.Raise(ErrorInfo{"a", std::nullopt, "late"});
  EXPECT_EQ(failures.size(), 1u) << "a late answer to a timed-out load is not a second failure";

  unit->Request(0);
  dummy->DebugLoad(AdFormat::Interstitial, std::nullopt, "a");
  // 30 frames are one and a half limits, long enough for a time limit left running after the load
  // to show up as a second failure.
  loop.StepFrames(30, AdUnit::kLoadTimeLimitSeconds / 20);
  EXPECT_TRUE(unit->IsLoaded()) << "an answered load is left alone";
  EXPECT_EQ(failures.size(), 1u);
}

TEST_F(AdUnitTest, AnInterstitialRanksByItsNetworksRemoteMultiplier) {
  Start(R"({"ad_remote_config":{"network_ranking_multiplier":{"interstitial":{"Meta":2}}}})");
  const auto meta = Unit(AdFormat::Interstitial, "m");
  const auto other = Unit(AdFormat::Interstitial, "o");
  meta->Request(0);
  other->Request(0);
  dummy->DebugLoad(AdFormat::Interstitial, AdInfo{"", std::nullopt, "Meta", "c", 0.5}, "m");
  dummy->DebugLoad(AdFormat::Interstitial, AdInfo{"", std::nullopt, "Vungle", "c", 0.5}, "o");
  // Meta's revenue of 0.5 times its multiplier of 2 gives 1.0. Vungle has no entry in the document
  // and stays at 0.5, though both ads pay the same.
  EXPECT_DOUBLE_EQ(meta->RankingRevenue(), 1.0);
  EXPECT_DOUBLE_EQ(other->RankingRevenue(), 0.5);
  EXPECT_EQ(other->RankingRevenueDescription(), "0.5 * 1 * 1 (Vungle)");
}

TEST_F(AdUnitTest, TheDummyExpiresALoadedUnitOnceAndShowsInOrder) {
  Start();
  const auto unit = Unit(AdFormat::Interstitial, "a");
  std::vector<std::string> seen;
  const auto expired = unit->OnExpired().Subscribe([&](IAdUnit&) { seen.push_back("expired"); });
  // The mark is set before the load: the check on the unloaded unit must leave it in place, or the
  // check after the load would find nothing to expire.
  dummy->DebugExpireAdUnit("a");
  unit->CheckIfExpired();
  EXPECT_TRUE(seen.empty()) << "an unloaded unit keeps the id marked";
  unit->Request(0);
  dummy->DebugLoad(AdFormat::Interstitial);
  unit->CheckIfExpired();
  EXPECT_EQ(seen, std::vector<std::string>{"expired"});
  EXPECT_FALSE(unit->IsLoaded());

  unit->Request(0);
  dummy->DebugLoad(AdFormat::Interstitial);
  const auto shown = unit->OnShown().Subscribe([&](IAdUnit&, const AdInfo&) { seen.push_back("shown"); });
  const auto clicked = unit->OnClicked().Subscribe([&](IAdUnit&, const AdInfo&) { seen.push_back("clicked"); });
  const auto hidden = unit->OnHidden().Subscribe([&](IAdUnit&, const AdInfo&) { seen.push_back("hidden"); });
  dummy->DebugInvokeClickedDuringShow(AdFormat::Interstitial);
  std::optional<bool> closed;
  unit->Show([&](bool ended) { closed = ended; });
  EXPECT_EQ(seen, (std::vector<std::string>{"expired", "shown", "clicked", "hidden"}));
  // closed is an optional: false here means that the callback has not run, not that it was given
  // false.
  EXPECT_FALSE(closed) << "the close waits the test duration";
  loop.StepFrames(2, 0.01);
  EXPECT_EQ(closed, true);
}

}  // namespace
}  // namespace ads
