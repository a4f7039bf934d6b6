#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/api/attribution_data.h"

namespace Calmorren::GameServer::Data {

struct ScreenInfo {
  std::optional<std::string> Height;  // decimal digits
  std::optional<std::string> Width;   // decimal digits
  float Dpi = 0;

  GLIMO_JSON_RECORD(ScreenInfo, GLIMO_JSON_NAMED(Height, "height"), GLIMO_JSON_NAMED(Width, "width"),
                    GLIMO_JSON_NAMED(Dpi, "dpi"))
};

// The body of "init". Request bodies are written with nulls included, so
// every member is present and one without a value is null.
struct InitRequest {
  std::optional<std::string> UserToken;
  std::optional<std::string> AppVersion;
  std::optional<std::string> DeviceId;
  std::optional<std::string> DeviceModel;
  std::optional<std::string> OperatingSystem;
  std::optional<std::string> LanguageCode;
  std::optional<std::string> AdvertisingId;
  std::int32_t SessionId = 0;
  std::optional<ScreenInfo> Screen;
  std::optional<std::string> UtcOffset;
  std::optional<AttributionProviderInfo> Attribution;
  std::optional<std::vector<std::string>> InstalledApps;
  std::optional<std::map<std::string, std::string>> CustomAttributes;
  std::optional<std::string> InstallMode;
  std::optional<std::string> AppSetId;
  std::optional<std::string> BuildVariant;
  std::int64_t RamCapacity = 0;

  GLIMO_JSON_RECORD(InitRequest, GLIMO_JSON_NAMED(UserToken, "token"), GLIMO_JSON_NAMED(AppVersion, "app_version"),
                    GLIMO_JSON_NAMED(DeviceId, "idfv"), GLIMO_JSON_NAMED(DeviceModel, "device_model"),
                    GLIMO_JSON_NAMED(OperatingSystem, "os"), GLIMO_JSON_NAMED(LanguageCode, "language_code"),
                    GLIMO_JSON_NAMED(AdvertisingId, "idfa"), GLIMO_JSON_NAMED(SessionId, "session_id"),
                    GLIMO_JSON_NAMED(Screen, "screen"), GLIMO_JSON_NAMED(UtcOffset, "utc_offset"),
                    GLIMO_JSON_NAMED(Attribution, "attribution"),
                    GLIMO_JSON_NAMED(InstalledApps, "installed_applications"),
                    GLIMO_JSON_NAMED(CustomAttributes, "custom_attributes"),
                    GLIMO_JSON_NAMED(InstallMode, "install_mode"), GLIMO_JSON_NAMED(AppSetId, "set_app_id"),
                    GLIMO_JSON_NAMED(BuildVariant, "build_variant"), GLIMO_JSON_NAMED(RamCapacity, "ram_capacity"))
};

// The body of "install_init": every "init" member plus the install's ids.
struct InstallRequest : InitRequest {
  std::optional<std::string> AppId;
  std::optional<std::string> InstallId;
  std::optional<std::string> ExternalId;

  static const auto& JsonFields() {
    using JsonSelf = InstallRequest;
    static const auto fields =
        std::tuple_cat(InitRequest::JsonFields(),
                       std::make_tuple(GLIMO_JSON_NAMED(AppId, "app_id"), GLIMO_JSON_NAMED(InstallId, "install_id"),
                                       GLIMO_JSON_NAMED(ExternalId, "external_id")));
    return fields;
  }
};

}  // namespace Calmorren::GameServer::Data
