#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "foundation/json_codec.h"

namespace Calmorren::GameServer {

// The id the platform shares among the apps of one developer account;
// empty where there is none.
class IAppSetIdProvider {
 public:
  virtual ~IAppSetIdProvider() = default;
  virtual engine::Task<std::string> GetAppSetId() = 0;
};

// One of the maker's other apps, as listed in the built-in "CrossPromoApps".
struct CrossPromotionAppInfo {
  std::optional<std::string> BundleId;
  std::optional<std::string> UrlScheme;
  GLIMO_JSON_RECORD(CrossPromotionAppInfo, GLIMO_JSON_NAMED(BundleId, "bundle_id"),
                    GLIMO_JSON_NAMED(UrlScheme, "url_scheme"))
};

// The maker's other apps, and which of them are installed on the device.
class ICrossPromotionDataProvider {
 public:
  virtual ~ICrossPromotionDataProvider() = default;
  virtual std::vector<CrossPromotionAppInfo> GetApps() = 0;
  // Bundle ids in the order of the list; empty (never absent) for none.
  virtual std::vector<std::string> GetInstalledApps() = 0;
};

}  // namespace Calmorren::GameServer
