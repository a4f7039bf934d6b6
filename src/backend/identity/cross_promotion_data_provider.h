#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/i_app_set_id_provider.h"
#include "foundation/json_serializer.h"
#include "foundation/logger_factory.h"

namespace Calmorren::GameServer {

// The maker's apps from the built-in "CrossPromoApps" and which of them the
// device has. The resource ships with the game, so it is read once; each
// install request (retried while offline) asks the device again.
class CrossPromotionDataProvider : public ICrossPromotionDataProvider {
 public:
  static constexpr const char* ResourceName = "CrossPromoApps";

  CrossPromotionDataProvider(Logging::ILoggerFactory& loggerFactory, Serialization::JsonSerializer serializer);

  // The Android provider.
  static std::shared_ptr<ICrossPromotionDataProvider> Create(Logging::ILoggerFactory& loggerFactory,
                                                             Serialization::JsonSerializer serializer);

  // Empty for a missing or empty resource; a text the serializer cannot
  // read throws its error.
  std::vector<CrossPromotionAppInfo> GetApps() override;
  std::vector<std::string> GetInstalledApps() override;

 protected:
  virtual bool IsInstalled(const std::string& bundleId, const std::string& url) = 0;

 private:
  const std::vector<CrossPromotionAppInfo>& Apps();

  std::shared_ptr<Logging::ILogger<>> _logger;
  Serialization::JsonSerializer _serializer;
  std::optional<std::vector<CrossPromotionAppInfo>> _apps;
};

// Asks the cross-promotion plug-in by bundle id (the url is not used).
class AndroidCrossPromotionDataProvider final : public CrossPromotionDataProvider {
 public:
  using CrossPromotionDataProvider::CrossPromotionDataProvider;

 protected:
  bool IsInstalled(const std::string& bundleId, const std::string& url) override;
};

// For platforms without a native check: nothing is installed.
class DefaultCrossPromotionDataProvider final : public CrossPromotionDataProvider {
 public:
  using CrossPromotionDataProvider::CrossPromotionDataProvider;

 protected:
  bool IsInstalled(const std::string&, const std::string&) override { return false; }
};

}  // namespace Calmorren::GameServer
