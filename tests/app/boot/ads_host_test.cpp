#include <gtest/gtest.h>

#include "ads/api/placements.h"
#include "ads/core/ad_blocker.h"
#include "ads/core/ad_manager.h"
#include "ads/stats/revenue_records.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/game_scenes.h"
#include "app/boot/glimo_host_builder.h"
#include "app/boot/project_lifetime_scope.h"
#include "backend/api/remote_config_data_source.h"
#include "engine/android/java_class_registry.h"
#include "engine/audio/audio_system.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "foundation/logger_factory.h"
#include "foundation/persistent_data_source.h"

namespace app {
namespace {

// The SDK host builds the ads facade over its own services and starts it
// with the others; the revenue plug-ins sit in the host's analytics hub.
TEST(AdsHostTest, TheHostStartsTheAdsSdkAndItsRevenueRecordIsKept) {
  const engine::testing::ScopedDataFolder folder;
  engine::PlayerLoop loop;
  engine::LogCapture log;
  RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
  loop.Service<engine::World>();
  auto& logLevels = Calmorren::Logging::LoggerFactory::Default().Settings();
  logLevels.SetLogLevel(Calmorren::Logging::LogLevel::Info);
  const struct Restore {
    Calmorren::Logging::LoggerSettings& settings;
    ~Restore() { settings.SetLogLevel(Calmorren::Logging::LogLevel::Error); }
  } restore{logLevels};
  const auto host = Calmorren::Game::Builder().Build();
  auto* manager = dynamic_cast<ads::AdManager*>(host->Services().AdManager.get());
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(manager->Initialized());
  host->Initialize();
  // A first run waits for the fetched configuration, then for the mediation.
  for (int frame = 0; frame < 300 && !manager->Initialized(); ++frame) loop.StepFrame(0.1);
  EXPECT_TRUE(manager->Initialized());
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads] Init 5.6.2"));
  EXPECT_EQ(manager->Config().MediationSettings.InMobi.AccountId, "c3e07d51a2b5fe68e0d1c4b7d2e4af30")
      << "from the built-in document";

  Calmorren::Analytics::AnalyticsEvent impression;
  impression.Name = "Ad_Impression_Interstitial";
  impression.Categories = std::vector<std::string>{"Global", "Ads", "MemoryInfo"};
  impression.Payload.emplace().Add("revenue", Calmorren::Analytics::Decimal("0.06"));
  host->Services().Analytics->SendEvent(impression);
  const auto record =
      Calmorren::Data::PersistentDataSource<ads::RevenueThresholdData>(ads::RevenueThresholdData::kPath, std::nullopt)
          .Load()
          .Result;
  ASSERT_TRUE(record);
  EXPECT_EQ(record->CumulativeRevenue.ToText(), "0.06");
  loop.StepFrames(30, 1.0 / 60.0);
}

// The game booted headless: every part of the application scope that asks
// for ads gets the SDK host's facade, started over the desktop mediation,
// whose rewarded video closes by itself once watched. The game's sound
// device is silent while it shows and starts again after.
TEST(AdsHostTest, TheApplicationScopeResolvesTheStartedAdsFacadeAndItsMediationShows) {
  const engine::testing::ScopedDataFolder folder;
  engine::PlayerLoop loop;
  RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
  loop.Service<engine::World>();
  StartGame(loop, {});
  for (int frame = 0; frame < 60 && ProjectLifetimeScope::FindLoaded() == nullptr; ++frame) loop.StepFrame(1.0 / 60);
  const auto* scope = ProjectLifetimeScope::FindLoaded();
  ASSERT_NE(scope, nullptr);
  const auto manager = scope->Container()->Resolve<ads::IAdManager>();
  const auto* facade = dynamic_cast<ads::AdManager*>(manager.get());
  ASSERT_NE(facade, nullptr);
  const auto ready = [&] { return facade->PrimaryProvider() != nullptr && manager->HasCachedRewardedVideo(); };
  for (int frame = 0; frame < 300 && !ready(); ++frame) loop.StepFrame(0.1);
  EXPECT_TRUE(facade->Initialized());
  ASSERT_NE(facade->PrimaryProvider(), nullptr);
  EXPECT_EQ(facade->PrimaryProvider()->Name(), "max");
  EXPECT_EQ(manager->Config().RewardedVideoPrefetchDelay, 0) << "the built-in document's";
  const auto wrapper = manager->TryGetDelayedRewardedWrapper("rewarded_lives");
  ASSERT_NE(wrapper, nullptr) << "the mediation has a video";
  const auto& audio = loop.Service<engine::AudioSystem>();
  EXPECT_FALSE(audio.output_stopped());
  const auto shown = wrapper->Show();
  ASSERT_TRUE(shown.WasShown);
  EXPECT_TRUE(manager->IsShowingAd());
  EXPECT_TRUE(audio.output_stopped());
  for (int frame = 0; frame < 200 && !shown.Task.IsCompleted(); ++frame) loop.StepFrame(0.1);
  ASSERT_TRUE(shown.Task.IsCompleted());
  EXPECT_TRUE(shown.Task.Result()) << "watched to the end";
  EXPECT_FALSE(audio.output_stopped());
  EXPECT_EQ(audio.output_restarts(), 1);
  loop.StepFrames(240, 1.0 / 60);
}

// The booted game's ad blocker stands over the game only while a
// full-screen ad plays; a show before the mediation is up plays nothing.
TEST(AdsHostTest, TheGamesAdBlockerIsUpWhileAFullScreenAdPlays) {
  const engine::testing::ScopedDataFolder folder;
  engine::PlayerLoop loop;
  RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
  loop.Service<engine::World>();
  StartGame(loop, {});
  for (int frame = 0; frame < 60 && ProjectLifetimeScope::FindLoaded() == nullptr; ++frame) loop.StepFrame(1.0 / 60);
  const auto* scope = ProjectLifetimeScope::FindLoaded();
  ASSERT_NE(scope, nullptr);
  const auto* blocker = engine::GameObject::FindFirstObjectByType<ads::AdBlocker>();
  ASSERT_NE(blocker, nullptr);
  ASSERT_TRUE(blocker->button);
  EXPECT_FALSE(blocker->button->gameObject().activeSelf());
  const auto manager = scope->Container()->Resolve<ads::IAdManager>();
  // A first run's start-up still waits for the mediation: nothing shows.
  ASSERT_EQ(dynamic_cast<ads::AdManager&>(*manager).PrimaryProvider(), nullptr);
  const auto early = manager->ShowRewardedVideo(ads::Placements::RewardedLives);
  EXPECT_FALSE(early.WasShown);
  ASSERT_TRUE(early.Task.IsCompletedSuccessfully());
  EXPECT_FALSE(early.Task.Result());
  EXPECT_FALSE(blocker->button->gameObject().activeSelf());
  for (int frame = 0; frame < 300 && !manager->HasCachedRewardedVideo(); ++frame) loop.StepFrame(0.1);
  const auto shown = manager->ShowRewardedVideo(ads::Placements::RewardedLives);
  ASSERT_TRUE(shown.WasShown);
  EXPECT_TRUE(blocker->button->gameObject().activeSelf());
  for (int frame = 0; frame < 200 && !shown.Task.IsCompleted(); ++frame) loop.StepFrame(0.1);
  ASSERT_TRUE(shown.Task.IsCompleted());
  EXPECT_FALSE(blocker->button->gameObject().activeSelf());
  loop.StepFrames(240, 1.0 / 60);
}

}  // namespace
}  // namespace app
