#pragma once

#include <string>

#include "ads/ads_fixture.h"
#include "ads/core/ads_start_up.h"
#include "ads/fake/fake_ad_provider.h"
#include "ads/fake/fake_ad_screen.h"
#include "ads/fake/fake_ad_screen_prefab.h"
#include "ads/providers/providers_fixture.h"
#include "engine/assets/prefab.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/game_object.h"

namespace ads::testing {

// Slots of the dummy provider, one unit each, requested at once.
inline constexpr const char* kDummySlots = R"({"ad_remote_config":{
    "interstitial_prefetch_delay":0,"rewarded_video_prefetch_delay":0,
    "interstitial_adslots":{"adslots":{"main":{"adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"i1"}}]}}},
    "rewarded_video_adslots":{"adslots":{"main":{"adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":"r1"}}]}}}}})";

// The ads SDK of a tester's run: debug mode, a later start (no first-run
// wait), the dummy as primary, the real fake provider and its test screen.
struct FakeAdsFixture : AdsFixture {
  static constexpr double kFrame = 0.1;

  FakeAdsFixture() {
    engine::PlayerPrefs::SetString(AdManager::kAdProviderNameOverridePrefsKey, "dummy");
    appInfo->debugMode = true;
    appInfo->startCount = 2;
    RegisterFakeAdScreenPrefab();
  }
  ~FakeAdsFixture() { engine::PrefabRegistry::Unregister(FakeAdProvider::kScreenTemplate); }

  // Starts the SDK over `document` and lets start-up finish.
  void Start(const std::string& document = kDummySlots) {
    remoteConfig->Apply(document);
    manager.Init().Forget();
    Step(kFrame * 3);
  }
  void Step(double seconds) { loop.StepFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

  [[nodiscard]] FakeAdProvider& Fake() const { return *manager.FakeAdProvider(); }
  [[nodiscard]] static FakeAdScreen* Screen() { return engine::GameObject::FindFirstObjectByType<FakeAdScreen>(); }

  SdkInfoLogs infoLogs;
  // Started after the primary, before the fake provider; none unless a
  // test adds them before Start.
  std::vector<std::shared_ptr<AdProvider>> networkAdapters;
  AdsComposer composer{
      Needs(), AdManager::Seams{.providerStartUp = MakeAdsStartUp(
                                    [] { return std::int64_t{0}; },
                                    {.createNetworkAdapters = [this] { return networkAdapters; },
                                     .createFakeAdProvider =
                                         [](IAdManager& shows) { return std::make_shared<FakeAdProvider>(shows); }})}};
  AdManager& manager = *composer.AdManager();
};

}  // namespace ads::testing
