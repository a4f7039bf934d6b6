#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "backend/api/account_info.h"
#include "backend/api/extension_data.h"
#include "backend/api/update_request.h"

namespace Calmorren::GameServer::Data {

// Read and kept with the reply; nothing else uses it.
struct ProgressInfo {
  std::int32_t Version = 0;
  std::optional<std::string> InstallId;
  std::int32_t ExperiencePoints = 0;
  std::int32_t Level = 0;
  std::int32_t Balance = 0;
  std::int32_t HardBalance = 0;
  std::optional<std::string> MinimumSupportedVersion;
  std::int32_t UpdatedAt = 0;
  Data::ExtensionData ExtensionData;

  GLIMO_JSON_RECORD(ProgressInfo, GLIMO_JSON_NAMED(Version, "version"), GLIMO_JSON_NAMED(InstallId, "install_id"),
                    GLIMO_JSON_NAMED(ExperiencePoints, "xp"), GLIMO_JSON_NAMED(Level, "level"),
                    GLIMO_JSON_NAMED(Balance, "balance"), GLIMO_JSON_NAMED(HardBalance, "hard_balance"),
                    GLIMO_JSON_NAMED(MinimumSupportedVersion, "minimum_supported_version"),
                    GLIMO_JSON_NAMED(UpdatedAt, "updated_at"))
};

// The reply to "init" (the live-ops client has an unrelated record of the
// same short name). Top-level keys it does not name go to ExtensionData.
struct InitResponse {
  std::optional<AccountInfo> Account;
  std::optional<Serialization::Json> Settings;  // the configuration document, any JSON
  std::optional<ProgressInfo> Progress;
  std::optional<Data::UpdateRequest> UpdateRequest;  // "update_required"
  Data::ExtensionData ExtensionData;

  GLIMO_JSON_RECORD(InitResponse, GLIMO_JSON_NAMED(Account, "account"), GLIMO_JSON_NAMED(Settings, "settings"),
                    GLIMO_JSON_NAMED(Progress, "progress"), GLIMO_JSON_NAMED(UpdateRequest, "update_required"))
};

// The reply to "install_init": an init reply plus the player's token.
struct InstallResponse : InitResponse {
  std::optional<std::string> Token;

  static const auto& JsonFields() {
    using JsonSelf = InstallResponse;
    static const auto fields =
        std::tuple_cat(InitResponse::JsonFields(), std::make_tuple(GLIMO_JSON_NAMED(Token, "token")));
    return fields;
  }
};

// The body of a 4xx reply (the live-ops client has its own of this name).
struct ErrorResponse {
  std::int64_t ErrorCode = 0;
  std::optional<std::string> Message;

  GLIMO_JSON_RECORD(ErrorResponse, GLIMO_JSON_NAMED(ErrorCode, "code"), GLIMO_JSON_NAMED(Message, "message"))
};

}  // namespace Calmorren::GameServer::Data

GLIMO_JSON_EXTENSION_DATA_CODEC(Calmorren::GameServer::Data::ProgressInfo);
GLIMO_JSON_EXTENSION_DATA_CODEC(Calmorren::GameServer::Data::InitResponse);
GLIMO_JSON_EXTENSION_DATA_CODEC(Calmorren::GameServer::Data::InstallResponse);
