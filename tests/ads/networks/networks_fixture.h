#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/providers/ad_unit_settings.h"
#include "ads/providers/providers_fixture.h"
#include "backend/test_backend.h"
#include "engine/android/java_class_registry.h"
#include "engine/runtime/application.h"
#include "platform/adnetworks/desktop_ad_network.h"

namespace ads::testing {

// The launch arguments of the process while it lives.
struct ScopedCommandLine {
  explicit ScopedCommandLine(std::vector<std::string> args) {
    args.insert(args.begin(), "glimo");
    engine::Application::SetCommandLine(std::move(args));
  }
  ~ScopedCommandLine() { engine::Application::SetCommandLine(std::vector<std::string>{}); }
};

// One network adapter over the real facade, its desktop plug-in installed
// under its class and every load outcome it reports kept.
template <class Adapter>
struct NetworkFixture : ProvidersFixture {
  explicit NetworkFixture(std::shared_ptr<Adapter> made, std::string networkName, std::string bidder = "")
      : adapter(std::move(made)),
        plugIn(std::make_shared<platform::adnetworks::DesktopAdNetwork>(adapter->Network().AndroidClassName,
                                                                        std::move(networkName), std::move(bidder))),
        installed(plugIn) {
    auto& events = adapter->Callbacks(AdFormat::Interstitial);
    subscriptions.push_back(events.Loaded.Subscribe([this](const AdInfo& info) { loaded.push_back(info); }));
    subscriptions.push_back(events.FailedToLoad.Subscribe([this](const ErrorInfo& error) { failed.push_back(error); }));
  }

  void Init() {
    adapter->Init(manager).Forget();
    loop.StepFrames(1, 0.01);
  }
  void Request(const std::string& adUnitId, float floor) {
    adapter->RequestInterstitial(adUnitId, floor, AdUnitSettings([adUnitId] { return adUnitId; }));
  }
  [[nodiscard]] std::size_t Outcomes() const { return loaded.size() + failed.size(); }
  // Steps frames (real time passing) until a load has an outcome.
  bool AwaitOutcome() {
    return glimo::backend::PumpUntil(
        loop, [this] { return Outcomes() > 0; }, std::chrono::seconds(10));
  }

  std::shared_ptr<Adapter> adapter;
  std::shared_ptr<platform::adnetworks::DesktopAdNetwork> plugIn;
  engine::android::ScopedJavaClass installed;
  std::vector<AdInfo> loaded;
  std::vector<ErrorInfo> failed;
  std::vector<engine::Subscription> subscriptions;
};

}  // namespace ads::testing
