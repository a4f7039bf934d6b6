#pragma once

#include <memory>
#include <string>

#include "backend/api/remote_config_registry.h"
#include "foundation/lifecycle/host_composer.h"
#include "ui/techart/tech_art_proxy.h"

namespace CalMorren::TechArt {

// Registers the kit's one remote record and builds the proxy the kit's
// components are handed. The application's host does not build it.
class TechArtPackageComposer final : public Calmorren::Host::Builder::IHostComposer {
 public:
  TechArtPackageComposer(Calmorren::RemoteConfig::RemoteConfigRegistry& registry,
                         Calmorren::Analytics::IAnalytics* analytics, ads::IAdManager* adManager,
                         Calmorren::RemoteConfig::IRemoteConfigProvider& remoteConfigProvider)
      : proxy_(std::make_shared<HostTechArtProxy>(analytics, remoteConfigProvider, adManager)) {
    registry.Register<DpiOverridesConfig>(DpiOverridesConfig::RemoteConfigKey, /*isRequired=*/false);
  }

  [[nodiscard]] const std::shared_ptr<ITechArtProxy>& Proxy() const { return proxy_; }

 private:
  std::shared_ptr<ITechArtProxy> proxy_;
};

// The kit's text-lookup hook; no table is looked up yet.
struct LocalizationUtils {
  static std::string GetLocalizedText(const std::string& /*key*/, std::string fallback) { return fallback; }
};

}  // namespace CalMorren::TechArt
