#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/api/i_version_update_service.h"
#include "backend/api/i_app_info_provider.h"

namespace app {

// The update the game server asked for at start-up, and the store page.
class VersionUpdateService final : public IVersionUpdateService {
 public:
  static constexpr const char* ForceUpdateTypeString = "force";
  static constexpr const char* SoftUpdateTypeString = "soft";

  explicit VersionUpdateService(std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfoProvider)
      : appInfoProvider_(std::move(appInfoProvider)) {}

  [[nodiscard]] bool HasPendingUpdate() const override { return UpdateData().Type != VersionUpdateType::None; }
  [[nodiscard]] VersionUpdateData UpdateData() const override;

  // Exact, case-sensitive: anything but "force" or "soft" is no update.
  static VersionUpdateType GetVersionUpdateType(
      const std::optional<Calmorren::GameServer::Data::UpdateRequest>& updateRequest);
  static std::string GetStorePageUrl();

 private:
  std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfoProvider_;
};

}  // namespace app
