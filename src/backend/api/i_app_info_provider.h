#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/api/account_info.h"
#include "backend/api/app_data.h"
#include "backend/api/update_request.h"
#include "foundation/date_time.h"
#include "foundation/semantic_version.h"

namespace Calmorren::AppInfo {

// The app's identity card: the install's ids and dates, start count,
// versions, build, device ids, environment with the game server's address
// and key, and what the game-server handshake stores (token, account
// block, update request). Setters save the per-install file at once.
class IAppInfoProvider {
 public:
  virtual ~IAppInfoProvider() = default;

  // The remote "debug" record's "enabled"; false while it cannot be loaded.
  [[nodiscard]] virtual bool IsDebugMode() = 0;
  [[nodiscard]] virtual const std::optional<GameServer::Data::UpdateRequest>& UpdateRequest() const = 0;
  [[nodiscard]] virtual const std::optional<GameServer::Data::AccountInfo>& AccountInfo() const = 0;
  [[nodiscard]] virtual DateTime InstallDate() const = 0;
  [[nodiscard]] virtual std::int32_t AppStartCount() const = 0;
  // True on the run whose start count is 1.
  [[nodiscard]] virtual bool FirstStartup() const = 0;
  // Read from the application's version text on every call.
  [[nodiscard]] virtual Versioning::SemanticVersion AppVersion() const = 0;
  // The version of the run before (this run's on the first).
  [[nodiscard]] virtual const Versioning::SemanticVersion& PreviousAppVersion() const = 0;
  [[nodiscard]] virtual std::string BuildNumber() const = 0;
  [[nodiscard]] virtual std::string OperatingSystem() const = 0;
  [[nodiscard]] virtual std::string Idfv() const = 0;
  [[nodiscard]] virtual std::string AdvertisingId() const = 0;
  [[nodiscard]] virtual std::string CurrentLanguageCode() const = 0;
  [[nodiscard]] virtual std::string InstallId() const = 0;
  [[nodiscard]] virtual std::string ExternalId() const = 0;
  [[nodiscard]] virtual std::string BuildVariant() const = 0;
  [[nodiscard]] virtual std::optional<std::string> AppId() const = 0;
  [[nodiscard]] virtual std::optional<std::string> GameRuntimeUri() const = 0;
  [[nodiscard]] virtual std::optional<std::string> SignatureKey() const = 0;
  [[nodiscard]] virtual std::optional<std::string> GameServerToken() const = 0;
  [[nodiscard]] virtual AppInfo::Environment Environment() const = 0;
  [[nodiscard]] virtual std::optional<std::string> GetGameRuntimeUri(AppInfo::Environment environment) const = 0;
  [[nodiscard]] virtual std::optional<std::string> GetBaseUri(AppInfo::Environment environment) const = 0;
  // No value removes the token from the file.
  virtual void SetGameServerToken(const std::optional<std::string>& token) = 0;
  virtual void SetUpdateRequest(const std::optional<GameServer::Data::UpdateRequest>& updateRequest) = 0;
  virtual void SetAccountInfo(const std::optional<GameServer::Data::AccountInfo>& accountInfo) = 0;
};

}  // namespace Calmorren::AppInfo
