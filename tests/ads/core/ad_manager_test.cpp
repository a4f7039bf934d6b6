/*
 * Exercises the ad manager against the shared fixture's host and dummy provider, with hooks
 * standing in for the overlay, the audio output, the debug screen and the provider start-up. A
 * typical test applies a remote configuration, adds a slot loader, requests an ad, completes the
 * load by hand through the dummy, then shows it and steps the loop until it ends. Results are read
 * from the log, the recorded events, the returned tasks and the counters that the hooks write to.
 * Several tests depend on the order of calls, such as a request before a load, or the manager's
 * destruction before start-up ends.
 */
#include "ads/core/ad_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ads/api/placements.h"
#include "ads/providers/providers_fixture.h"
#include "engine/runtime/application.h"

namespace ads {
namespace {

// Coroutine parameters are copied into its frame, so the coroutine keeps its own `ready` while
// suspended. `ended` is a bare pointer and must outlive it; the count goes up by one once the task
// completes.
engine::Task<> CountWhenReady(engine::TaskCompletionSource<> ready, int* ended) {
  co_await ready.GetTask();
  ++*ended;
}

class AdManagerTest : public ::testing::Test, protected testing::ProvidersFixture {
 protected:
  // A manager over the same host whose seams count their calls.
  std::unique_ptr<AdManager> WithSeams() {
    // The hooks capture this fixture, so a manager made here must not fire them once the fixture
    // is gone. Managers from separate calls write to the same counters, so a test can tell from
    // the totals how many of them reacted.
    AdManager::Seams seams;
    seams.createDebugOverlay = [this](AdManager&) { ++overlays; };
    seams.stopAudioOutput = [this] { audio.emplace_back("stop"); };
    seams.startAudioOutput = [this] { audio.emplace_back("start"); };
    seams.resetPublisherSignals = [this](AdManager&) { ++signalResets; };
    return std::make_unique<AdManager>(std::make_shared<HostProxy>(Needs()), std::move(seams));
  }

  int overlays = 0;
  // The audio output's stops and starts, in order.
  std::vector<std::string> audio;
  int signalResets = 0;
};

TEST_F(AdManagerTest, TheInterfaceOffersTheConfigurationAndTheCounters) {
  Start(R"({"ad_remote_config":{"interstitial_prefetch_delay":4}})");
  IAdManager& facade = manager;
  EXPECT_EQ(facade.Config().InterstitialPrefetchDelay, 4);
  EXPECT_EQ(manager.InterstitialRequestAt(), 4);
  // Written through the interface and read through the concrete manager: the 2 would be lost if
  // Stats() handed out a copy.
  facade.Stats().RewardedShowCount = 2;
  EXPECT_EQ(manager.Stats().RewardedShowCount, 2) << "one set of counters";
  // There is no new start here: the value goes from 4 to 9 on the running manager, so it must not
  // be fixed at start-up.
  remoteConfig->Apply(R"({"ad_remote_config":{"interstitial_prefetch_delay":9}})");
  EXPECT_EQ(manager.InterstitialRequestAt(), 9) << "the prefetch delay follows the remote updates";
}

TEST_F(AdManagerTest, RequestsBeforeStartUpOnlyWarn) {
  // Neither Start nor Init has run, so both requests must return normally and leave a warning that
  // names the method called.
  manager.RequestInterstitial();
  manager.RequestRewardedVideo();
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads] RequestInterstitial was called before initialization completed"));
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads] RequestRewardedVideo was called before initialization completed"));
}

TEST_F(AdManagerTest, AResumeDropsTheExpiredAdsOfTopLevelSlots) {
  Start(R"({"ad_remote_config":{"interstitial_adslots":{"adslots":{"main":{"adunits":[
      {"adunit":{"mediation":"dummy","android_adunit_id":"u1"}}]}}}}})");
  const auto slot = InterstitialSlot("main");
  manager.AddSlotLoader(AdFormat::Interstitial, slot);
  // Takes u1 through request, load and expiry before the pause, so that the resume finds an ad
  // that was loaded but has expired.
  manager.RequestInterstitial();
  dummy->DebugLoad(AdFormat::Interstitial);
  dummy->DebugExpireAdUnit("u1");
  lifecycle->pause.Raise(true);
  EXPECT_TRUE(Events("Ad_Expired_Interstitial").empty()) << "nothing happens on pause";
  lifecycle->pause.Raise(false);
  EXPECT_EQ(Events("Ad_Expired_Interstitial").size(), 1u);
  // The first u1 is the request made above, the second the reload after the resume.
  EXPECT_EQ(RequestedInterstitials(), (std::vector<std::string>{"u1", "u1"})) << "the slot loads again";
}

TEST_F(AdManagerTest, InitWiresTheOverlayTheAudioRestartAndTheSignals) {
  const auto args = engine::Application::CommandLine();
  // The command line is global to the process. The first manager runs Init with the flag and the
  // second without it, so two managers give one overlay. The saved arguments go back before the
  // first check, so an ASSERT that returns early cannot leak the flag into other tests.
  engine::Application::SetCommandLine({"--adoverlay"});
  auto first = WithSeams();
  first->Init().Forget();
  engine::Application::SetCommandLine({});
  auto second = WithSeams();
  second->Init().Forget();
  engine::Application::SetCommandLine(args);
  EXPECT_EQ(overlays, 1) << "only with \"adoverlay\"";

  remoteConfig->Apply("{}");
  // Two managers and one update make 2; a reset during Init would have pushed the count higher.
  EXPECT_EQ(signalResets, 2) << "each manager resets the signals on an update";

  loop.StepFrames(1, 0.01);
  LoadRewarded(*first);
  const auto shown = first->ShowRewardedVideo(Placements::RewardedLives);
  ASSERT_TRUE(shown.WasShown);
  // Both managers append to this list, so a reaction by the second would show up as an extra
  // entry.
  EXPECT_EQ(audio, std::vector<std::string>{"stop"}) << "silent while the ad shows";
  // Thirty steps of 0.01 cover the dummy's whole show. The close adds a stop and a start to the
  // stop from the show, which makes three entries.
  loop.StepFrames(30, 0.01);
  ASSERT_TRUE(shown.Task.IsCompletedSuccessfully());
  EXPECT_EQ(audio, (std::vector<std::string>{"stop", "stop", "start"}))
      << "the close stops and starts the audio of its manager only";
}

// Until start-up has a provider nothing is shown, as on a device whose SDK
// is still starting: each show ends at once, unrewarded, and says why.
TEST_F(AdManagerTest, AShowBeforeStartUpHasAProviderIsNotShown) {
  // Left unresolved, this source keeps start-up pending during the checks. The hook holds it by
  // reference, so it is declared before the manager and destroyed after it.
  const engine::TaskCompletionSource<> providersReady;
  auto starting = std::make_unique<AdManager>(
      std::make_shared<HostProxy>(Needs()),
      AdManager::Seams{.providerStartUp = [&](AdManager&) { return providersReady.GetTask(); }});
  starting->Init().Forget();
  loop.StepFrames(2, 0.01);
  // Both formats go through the same checks. The task must already be complete when the show
  // returns, with no frame stepped, or a caller awaiting it would hang until start-up ends.
  for (const auto& show : std::vector<std::function<AdShowResult()>>{
           [&] { return starting->ShowRewardedVideo(Placements::RewardedLives); },
           [&] { return starting->ShowInterstitial(Placements::InterstitialGameEndWin); }}) {
    const AdShowResult result = show();
    EXPECT_FALSE(result.WasShown);
    ASSERT_TRUE(result.Task.IsCompletedSuccessfully());
    EXPECT_FALSE(result.Task.Result());
    EXPECT_FALSE(starting->IsShowingAd());
  }
  EXPECT_FALSE(starting->HasCachedRewardedVideo());
  EXPECT_FALSE(starting->HasCachedInterstitial());
  EXPECT_EQ(starting->TryGetDelayedRewardedWrapper("rewarded_lives"), nullptr);
  // One event for the one rewarded show: asking for a cached ad or a delayed wrapper does not
  // count as a failed call.
  EXPECT_EQ(Events("Ad_Call_Fail_NotInitialized_Rewarded").size(), 1u);
  // Lets the suspended start-up go on while the manager and the source still exist.
  providersReady.TrySetResult();
}

TEST_F(AdManagerTest, AThrowingShowHandlerIsLoggedAndStopsNoOther) {
  manager.Init().Forget();
  loop.StepFrames(1, 0.01);
  LoadRewarded(manager);
  std::vector<std::string> seen;
  // The throwing handler subscribes first, so the next one would miss its call if the exception
  // broke off the delivery.
  const auto throwing = manager.AdWillBeShown().Subscribe(
      [](const AdWillBeShownEventArgs&) { throw std::runtime_error("handler failed"); });
  const auto later = manager.AdWillBeShown().Subscribe(
      [&](const AdWillBeShownEventArgs& args) { seen.push_back("will " + args.Placement); });
  const auto rewarded = manager.RewardedVideoWillBeShown().Subscribe(
      [&](const AdWillBeShownEventArgs& args) { seen.push_back("rewarded " + args.Placement); });
  AdShowResult result;
  EXPECT_NO_THROW(result = manager.ShowRewardedVideo(Placements::RewardedLives));
  EXPECT_TRUE(result.WasShown);
  EXPECT_EQ(seen, (std::vector<std::string>{"will rewarded_lives", "rewarded rewarded_lives"}));
  EXPECT_EQ(log.Count(engine::LogType::Exception), 1u);
  EXPECT_TRUE(log.Contains("handler failed"));
  loop.StepFrames(30, 0.01);
  ASSERT_TRUE(result.Task.IsCompletedSuccessfully());
  EXPECT_TRUE(result.Task.Result()) << "the show still grants the reward";
}

TEST_F(AdManagerTest, DelayedShowsAreHandedOutOnlyWhenAnAdIsReady) {
  Start(R"({"ad_remote_config":{"rewarded_video_adslots":{"adslots":{"main":{"adunits":[
      {"adunit":{"mediation":"dummy","android_adunit_id":"r1"}}]}}}}})");
  manager.AddSlotLoader(AdFormat::Rewarded, std::make_shared<AdSlotLoader>(manager, "main", "rv",
                                                                           std::make_shared<CustomAdSlotLayout>(
                                                                               manager, "main", AdFormat::Rewarded)));
  // The request moves r1 into loading and DebugLoad completes it below. In between the wrapper is
  // null, because a delayed show needs a loaded ad.
  manager.RequestRewardedVideo();
  EXPECT_EQ(manager.TryGetDelayedRewardedWrapper("rewarded_lives"), nullptr) << "while the unit loads";
  dummy->DebugLoad(AdFormat::Rewarded, std::nullopt, "r1");
  EXPECT_EQ(manager.TryGetDelayedInterstitialWrapper("game_end_win"), nullptr) << "no interstitial is loaded";
  const auto wrapper = manager.TryGetDelayedRewardedWrapper("rewarded_lives");
  ASSERT_NE(wrapper, nullptr);
  std::vector<std::string> placements;
  // Subscribed after the wrapper is handed out, so the single placement recorded comes from
  // Show().
  const auto willShow = manager.AdWillBeShown().Subscribe(
      [&](const AdWillBeShownEventArgs& args) { placements.push_back(args.Placement); });
  const auto result = wrapper->Show();
  EXPECT_TRUE(result.WasShown);
  EXPECT_EQ(placements, std::vector<std::string>{"rewarded_lives"});
  EXPECT_EQ(manager.TryGetDelayedRewardedWrapper("rewarded_lives"), nullptr) << "while one plays";
  // Plays the show out before the fixture is torn down.
  loop.StepFrames(200, 0.01);
}

TEST_F(AdManagerTest, AStartUpThatEndsAfterTheManagerIsGoneLeavesItAlone) {
  const engine::TaskCompletionSource<> providersReady;
  int startUpsEnded = 0;
  AdManager::Seams seams;
  // Not a lambda coroutine: its captures would go with the manager's seams.
  seams.providerStartUp = [&](AdManager&) { return CountWhenReady(providersReady, &startUpsEnded); };
  auto doomed = std::make_unique<AdManager>(std::make_shared<HostProxy>(Needs()), std::move(seams));
  // The task is kept so that it can be examined after the manager is destroyed. The reset has to
  // come before TrySetResult; the other way round, start-up would complete on a living manager and
  // the test would prove nothing.
  const auto init = doomed->Init();
  doomed.reset();
  providersReady.TrySetResult();
  loop.StepFrames(3, 0.1);
  // Shows that the start-up coroutine did resume, so the Init task below is pending although its
  // start-up has ended.
  EXPECT_EQ(startUpsEnded, 1);
  EXPECT_FALSE(init.IsCompleted()) << "nothing of the gone manager is touched";
}

TEST_F(AdManagerTest, TheDebugScreenOpensThroughItsSeamOrSaysThereIsNone) {
  manager.ShowDebugScreen();
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads] Failed to show debug screen. This build has none."));
  AdManager::Seams seams;
  AdManager* opened = nullptr;
  // The hook stores the address it is given, and comparing addresses proves that it receives the
  // very manager that was asked, not another one over the same kind of host.
  seams.showDebugScreen = [&opened](AdManager& shown) { opened = &shown; };
  AdManager withScreen(std::make_shared<HostProxy>(Needs()), std::move(seams));
  withScreen.ShowDebugScreen();
  EXPECT_EQ(opened, &withScreen);
}

}  // namespace
}  // namespace ads
