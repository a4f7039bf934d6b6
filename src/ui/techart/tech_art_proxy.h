/*
 * Gives scene components one interface to analytics, ads and remote configuration, and implements
 * it by forwarding to the services handed to the constructor. No configuration is cached here, so
 * a handler that asks for the overrides after an update gets the record the provider holds at that
 * moment.
 */
#pragma once

#include <functional>

#include "ads/api/i_ad_manager.h"
#include "analytics/api/i_analytics.h"
#include "backend/api/i_remote_config_provider.h"
#include "engine/runtime/event.h"
#include "ui/techart/dpi_overrides_config.h"

namespace CalMorren::TechArt {

// How the tech-art kit's scene components reach the SDK's services.
class ITechArtProxy {
 public:
  virtual ~ITechArtProxy() = default;
  [[nodiscard]] virtual Calmorren::Analytics::IAnalytics* Analytics() const = 0;
  [[nodiscard]] virtual ads::IAdManager* AdManager() const = 0;
  // Raised after remote configuration changes.
  [[nodiscard]] virtual engine::Subscription SubscribeRemoteConfigUpdated(std::function<void()> handler) = 0;
  // Empty when the provider holds no overrides. Throws std::logic_error
  // before the provider is initialised.
  [[nodiscard]] virtual DpiOverridesConfig GetDpiOverrides() = 0;
};

class HostTechArtProxy final : public ITechArtProxy {
 public:
  HostTechArtProxy(Calmorren::Analytics::IAnalytics* analytics,
                   Calmorren::RemoteConfig::IRemoteConfigProvider& remoteConfigProvider, ads::IAdManager* adManager)
      : analytics_(analytics), remoteConfigProvider_(remoteConfigProvider), adManager_(adManager) {}

  [[nodiscard]] Calmorren::Analytics::IAnalytics* Analytics() const override { return analytics_; }
  [[nodiscard]] ads::IAdManager* AdManager() const override { return adManager_; }
  [[nodiscard]] engine::Subscription SubscribeRemoteConfigUpdated(std::function<void()> handler) override {
    // The caller has to keep the returned subscription, since it controls how long the handler
    // stays registered.
    return remoteConfigProvider_.ConfigUpdated().Subscribe(std::move(handler));
  }
  [[nodiscard]] DpiOverridesConfig GetDpiOverrides() override {
    const auto record = remoteConfigProvider_.GetRecord(Calmorren::RemoteConfig::ConfigType::Of<DpiOverridesConfig>());
    // The cast relies on the record filed under DpiOverridesConfig being of that type. The result
    // is a copy, so it stays valid when the provider later replaces its record.
    return record ? *static_cast<const DpiOverridesConfig*>(record.get()) : DpiOverridesConfig{};
  }

 private:
  // The three services are borrowed and must outlive the proxy, which is shared and may itself
  // outlive the composer that made it.
  Calmorren::Analytics::IAnalytics* analytics_;
  Calmorren::RemoteConfig::IRemoteConfigProvider& remoteConfigProvider_;
  ads::IAdManager* adManager_;
};

}  // namespace CalMorren::TechArt
