#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/json_codec.h"
#include "foundation/resources_data_source.h"

namespace Calmorren::AppInfo {

enum class Environment : int { Production = 0, Staging = 1 };
GLIMO_JSON_ENUM_NAMES(Environment, {Environment::Production, "Production"}, {Environment::Staging, "Staging"})

// The per-build settings of the built-in asset "AppData": the app's id at
// the maker's services, the game server of each environment with its
// signature key, which environment is used and the build variant. The
// values here stand where the asset leaves a member out.
struct AppData {
  static constexpr int ProtocolVersion = 4;

  std::optional<std::string> _appId;
  std::optional<std::string> _serverUrlProduction = "https://gameserver.calmorren.com";
  std::optional<std::string> _signatureKeyProduction;
  std::optional<std::string> _serverUrlStaging = "https://gameserver-staging.calmorren.com";
  std::optional<std::string> _signatureKeyStaging;
  AppInfo::Environment _environment = Environment::Staging;
  std::string _buildVariant = "default";

  // Throws std::out_of_range for a value that is no environment.
  [[nodiscard]] const std::optional<std::string>& GetBaseUri(Environment environment) const {
    return Pick(environment, _serverUrlProduction, _serverUrlStaging);
  }
  [[nodiscard]] const std::optional<std::string>& GetSignatureKey(Environment environment) const {
    return Pick(environment, _signatureKeyProduction, _signatureKeyStaging);
  }
  // "{base without leading and trailing /}/api/v4/"; absent without a base.
  [[nodiscard]] std::optional<std::string> GetGameRuntimeUri(Environment environment) const {
    const auto base = StrippedBase(environment);
    if (!base) return std::nullopt;
    return *base + "/api/v" + std::to_string(ProtocolVersion) + "/";
  }

  [[nodiscard]] std::optional<std::string> GameRuntimeUri() const { return GetGameRuntimeUri(_environment); }
  // Points the environment in use at `url` with `signatureKey`.
  void UseServer(std::string url, std::optional<std::string> signatureKey) {
    (_environment == Environment::Production ? _serverUrlProduction : _serverUrlStaging) = std::move(url);
    (_environment == Environment::Production ? _signatureKeyProduction : _signatureKeyStaging) =
        std::move(signatureKey);
  }
  [[nodiscard]] const std::optional<std::string>& SignatureKey() const { return GetSignatureKey(_environment); }
  [[nodiscard]] std::optional<std::string> ServerUrl() const { return StrippedBase(_environment); }

  GLIMO_JSON_RECORD(AppData, GLIMO_JSON_FIELD(_appId), GLIMO_JSON_FIELD(_serverUrlProduction),
                    GLIMO_JSON_FIELD(_signatureKeyProduction), GLIMO_JSON_FIELD(_serverUrlStaging),
                    GLIMO_JSON_FIELD(_signatureKeyStaging), GLIMO_JSON_FIELD(_environment),
                    GLIMO_JSON_FIELD(_buildVariant))

 private:
  static const std::optional<std::string>& Pick(Environment environment, const std::optional<std::string>& production,
                                                const std::optional<std::string>& staging) {
    switch (environment) {
      case Environment::Production: return production;
      case Environment::Staging: return staging;
    }
    throw std::out_of_range("environment " + std::to_string(static_cast<int>(environment)) + " is out of range");
  }

  [[nodiscard]] std::optional<std::string> StrippedBase(Environment environment) const {
    const auto& base = GetBaseUri(environment);
    if (!base) return std::nullopt;
    const std::string_view text(*base);
    const auto first = text.find_first_not_of('/');
    if (first == std::string_view::npos) return std::nullopt;
    return std::string(text.substr(first, text.find_last_not_of('/') - first + 1));
  }
};

struct AppInfoDataConstants {
  static constexpr const char* AppDataFileName = "AppData";
};

struct AppDataProvider {
  // The built-in "AppData" asset over the defaults above; the defaults
  // alone when it is missing or unreadable (the reader's error is logged).
  static AppData GetAppData() {
    Data::ResourcesDataSource<AppData> source(AppInfoDataConstants::AppDataFileName, AppData{});
    return source.Load().Result.value_or(AppData{});
  }
};

}  // namespace Calmorren::AppInfo
