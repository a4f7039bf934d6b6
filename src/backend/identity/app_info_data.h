#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/api/account_info.h"
#include "backend/api/i_data_regulations_info_provider.h"
#include "backend/api/update_request.h"
#include "foundation/date_time.h"
#include "foundation/json_codec.h"

namespace Calmorren::AppInfo {

// The per-install state, kept in "AppInfo/AppInfoData.json".
struct AppInfoData {
  DateTime _installDate;
  std::int32_t _appStartCount = 0;
  std::optional<std::string> _appVersion;
  std::optional<std::string> _installId;
  std::optional<std::string> _externalId;
  std::optional<std::string> _gameServerToken;
  std::optional<GameServer::Data::AccountInfo> _accountInfo;
  std::optional<GameServer::Data::UpdateRequest> _updateRequest;

  GLIMO_JSON_RECORD(AppInfoData, GLIMO_JSON_FIELD(_installDate), GLIMO_JSON_FIELD(_appStartCount),
                    GLIMO_JSON_FIELD(_appVersion), GLIMO_JSON_FIELD(_installId), GLIMO_JSON_FIELD(_externalId),
                    GLIMO_JSON_FIELD(_gameServerToken), GLIMO_JSON_FIELD(_accountInfo),
                    GLIMO_JSON_FIELD(_updateRequest))
};

// The consent status, kept in "AppInfo/DataRegulationsInfoData.json".
struct DataRegulationsInfoData {
  GdprConsentStatus _gdprConsentStatus = GdprConsentStatus::NotDetermined;
  GLIMO_JSON_RECORD(DataRegulationsInfoData, GLIMO_JSON_FIELD(_gdprConsentStatus))
};

struct AppInfoConstants {
  static constexpr const char* AppInfoDataPath = "AppInfo/AppInfoData.json";
  static constexpr const char* DataRegulationsInfoDataPath = "AppInfo/DataRegulationsInfoData.json";
  // Where an unreadable app info file is kept aside.
  static constexpr const char* BrokenAppInfoDataPath = "AppInfo/AppInfoData.unreadable.json";

  // Made afresh on each call: installed now, two new ids, nothing else.
  static AppInfoData DefaultAppInfoData();
  static DataRegulationsInfoData DefaultDataRegulationsData() { return {}; }
};

}  // namespace Calmorren::AppInfo
