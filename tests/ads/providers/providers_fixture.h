#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/ads_fixture.h"
#include "ads/core/ads_composer.h"
#include "ads/providers/ad_slot_layout.h"
#include "ads/providers/ad_slot_loader.h"
#include "ads/providers/dummy_ad_provider.h"
#include "foundation/logger_factory.h"

namespace ads::testing {

// The SDK's info lines in the captured log while it lives.
struct SdkInfoLogs {
  SdkInfoLogs() {
    Calmorren::Logging::LoggerFactory::Default().Settings().SetLogLevel(Calmorren::Logging::LogLevel::Info);
  }
  ~SdkInfoLogs() {
    Calmorren::Logging::LoggerFactory::Default().Settings().SetLogLevel(Calmorren::Logging::LogLevel::Error);
  }
};

// The real facade over fake host services, started with a dummy provider
// as its only one.
struct ProvidersFixture : AdsFixture {
  // Puts `document` in force, then starts the facade and the dummy.
  void Start(const std::string& document = "{}") {
    remoteConfig->Apply(document);
    manager.Init().Forget();
    dummy->Init(manager).Forget();
    loop.StepFrames(3, 0.01);
    manager.SetProviders(dummy, {});
  }

  // Gives `target` the dummy as its provider and a rewarded slot of one
  // dummy unit whose video has loaded, ready to show.
  void LoadRewarded(AdManager& target, const std::string& unit = "r1") {
    remoteConfig->Apply(R"({"ad_remote_config":{"rewarded_video_adslots":{"adslots":{"main":{"adunits":[
        {"adunit":{"mediation":"dummy","android_adunit_id":")" +
                        unit + R"("}}]}}}}})");
    dummy->Init(target).Forget();
    loop.StepFrames(3, 0.01);
    target.SetProviders(dummy, {});
    target.AddSlotLoader(AdFormat::Rewarded, std::make_shared<AdSlotLoader>(target, "main", "rv",
                                                                            std::make_shared<CustomAdSlotLayout>(
                                                                                target, "main", AdFormat::Rewarded)));
    target.RequestRewardedVideo();
    dummy->DebugLoad(AdFormat::Rewarded, std::nullopt, unit);
  }

  // The configured interstitial slot `name`.
  std::shared_ptr<AdSlotLoader> InterstitialSlot(const std::string& name) {
    return std::make_shared<AdSlotLoader>(manager, name, "int",
                                          std::make_shared<CustomAdSlotLayout>(manager, name, AdFormat::Interstitial));
  }

  // The events named `name`, in order.
  [[nodiscard]] std::vector<Calmorren::Analytics::AnalyticsEvent> Events(const std::string& name) const {
    return analytics->Named(name);
  }

  // The units interstitial requests went out for, in order.
  [[nodiscard]] std::vector<std::string> RequestedInterstitials() const {
    std::vector<std::string> units;
    for (const auto& event : Events("Ad_Request_Interstitial"))
      units.push_back(std::get<std::string>(*event.Payload->Find("adunit")));
    return units;
  }

  SdkInfoLogs infoLogs;
  AdsComposer composer{Needs()};
  AdManager& manager = *composer.AdManager();
  std::shared_ptr<DummyAdProvider> dummy = std::make_shared<DummyAdProvider>();
};

}  // namespace ads::testing
