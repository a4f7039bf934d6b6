#pragma once

#include <memory>

#include "ads/api/i_ad_manager.h"
#include "analytics/telemetry/i_telemetry_proxy.h"
#include "backend/api/i_app_info_provider.h"
#include "backend/api/i_device_info_provider.h"
#include "foundation/lifecycle/lifecycle_events.h"

namespace Calmorren::Telemetry {

// The ad manager's full-screen ad events without their arguments.
class HostTelemetryAdsHelper final : public ITelemetryAdsHelper {
 public:
  explicit HostTelemetryAdsHelper(std::shared_ptr<ads::IAdManager> adManager);
  engine::Event<>& AdWillBeShown() override { return adWillBeShown_; }
  engine::Event<>& AdWasShown() override { return adWasShown_; }

 private:
  std::shared_ptr<ads::IAdManager> _adManager;
  engine::Event<> adWillBeShown_;
  engine::Event<> adWasShown_;
  engine::Subscription wasShown_;
  engine::Subscription willBeShown_;
};

// For a host without ads: the events are never raised.
class NullTelemetryAdsHelper final : public ITelemetryAdsHelper {
 public:
  engine::Event<>& AdWillBeShown() override { return adWillBeShown_; }
  engine::Event<>& AdWasShown() override { return adWasShown_; }

 private:
  engine::Event<> adWillBeShown_;
  engine::Event<> adWasShown_;
};

// The SDK's lifecycle events, passed on unchanged.
class HostTelemetryLifecycleHelper final : public ITelemetryLifecycleHelper {
 public:
  explicit HostTelemetryLifecycleHelper(std::shared_ptr<AppLifecycle::ILifecycleEvents> lifecycleEvents);
  engine::Event<bool>& ApplicationPause() override { return applicationPause_; }
  engine::Event<bool>& ApplicationFocus() override { return applicationFocus_; }
  engine::Event<float>& Update() override { return update_; }
  engine::Task<> AsyncYieldInstruction(YieldInstruction instruction) override {
    return _lifecycleEvents->AsyncYieldInstruction(std::move(instruction));
  }

 private:
  std::shared_ptr<AppLifecycle::ILifecycleEvents> _lifecycleEvents;
  engine::Event<bool> applicationPause_;
  engine::Event<bool> applicationFocus_;
  engine::Event<float> update_;
  engine::Subscription focused_;
  engine::Subscription paused_;
  engine::Subscription updated_;
};

class HostTelemetryStartupProvider final : public ITelemetryStartupInfoProvider {
 public:
  HostTelemetryStartupProvider(const AppInfo::IAppInfoProvider& appInfoProvider,
                               std::shared_ptr<AppInfo::IStartupTimeProvider> startupTimeProvider);
  // Read once, when made.
  [[nodiscard]] bool FirstStartup() const override { return firstStartup_; }
  // Since the process was launched.
  [[nodiscard]] std::int64_t GetTimeFromStartup() const override {
    return _startupTimeProvider->GetTimeSinceProcessLaunchMs();
  }

 private:
  bool firstStartup_;
  std::shared_ptr<AppInfo::IStartupTimeProvider> _startupTimeProvider;
};

}  // namespace Calmorren::Telemetry
