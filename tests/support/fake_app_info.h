/*
 * Answers questions about the app from public fields, so a test sets up an identity by assigning
 * them before or between calls. Most getters hand back a field as it stands, a few return
 * constants, and some answers are derived from a field at each call. The three setters write the
 * same fields the getters read, so what the code under test stores is visible both to the test and
 * to later queries.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/api/i_app_info_provider.h"

namespace test_support {

// An identity card with settable answers.
class FakeAppInfo final : public Calmorren::AppInfo::IAppInfoProvider {
 public:
  bool IsDebugMode() override { return debugMode; }
  // This returns a reference to the field, not a copy, so a caller that keeps it sees later
  // changes and must not outlive the fake.
  const std::optional<Calmorren::GameServer::Data::UpdateRequest>& UpdateRequest() const override {
    return updateRequest;
  }
  const std::optional<Calmorren::GameServer::Data::AccountInfo>& AccountInfo() const override { return accountInfo; }
  // A value-initialised date, the same on every call; no field changes it.
  Calmorren::DateTime InstallDate() const override { return {}; }
  std::int32_t AppStartCount() const override { return startCount; }
  // Follows the start count: the default 1 gives true, while 2, and also 0, give false.
  bool FirstStartup() const override { return startCount == 1; }
  // Built from the text at each call, so assigning `version` takes effect at once.
  Calmorren::Versioning::SemanticVersion AppVersion() const override {
    return Calmorren::Versioning::SemanticVersion(version);
  }
  const Calmorren::Versioning::SemanticVersion& PreviousAppVersion() const override { return previousVersion; }
  std::string BuildNumber() const override { return buildNumber; }
  std::string OperatingSystem() const override { return "Linux"; }
  std::string Idfv() const override { return idfv; }
  std::string AdvertisingId() const override { return advertisingId; }
  std::string CurrentLanguageCode() const override { return "en-US"; }
  std::string InstallId() const override { return installId; }
  std::string ExternalId() const override { return externalId; }
  std::string BuildVariant() const override { return "debug"; }
  std::optional<std::string> AppId() const override { return "app"; }
  std::optional<std::string> GameRuntimeUri() const override { return runtimeUri; }
  std::optional<std::string> SignatureKey() const override { return signature; }
  std::optional<std::string> GameServerToken() const override { return token; }
  Calmorren::AppInfo::Environment Environment() const override { return environment; }
  // The environment asked for is ignored: this, the base address and the plain getter share one
  // field, which is empty until a test fills it.
  std::optional<std::string> GetGameRuntimeUri(Calmorren::AppInfo::Environment) const override { return runtimeUri; }
  std::optional<std::string> GetBaseUri(Calmorren::AppInfo::Environment) const override { return runtimeUri; }
  // An empty optional clears the token again.
  void SetGameServerToken(const std::optional<std::string>& value) override { token = value; }
  void SetUpdateRequest(const std::optional<Calmorren::GameServer::Data::UpdateRequest>& value) override {
    updateRequest = value;
  }
  void SetAccountInfo(const std::optional<Calmorren::GameServer::Data::AccountInfo>& value) override {
    accountInfo = value;
  }

  bool debugMode = false;
  Calmorren::AppInfo::Environment environment = Calmorren::AppInfo::Environment::Production;
  std::int32_t startCount = 1;
  std::string version = "1.3.0";
  std::string buildNumber = "1";
  std::string idfv = "idfv";
  std::string advertisingId;
  std::string installId = "install";
  std::string externalId = "external";
  // Kept as a parsed version because its getter returns a reference. It does not follow `version`:
  // setting that to "1.4.0" leaves 1.3.0 here, which looks like an update.
  Calmorren::Versioning::SemanticVersion previousVersion{"1.3.0"};
  std::optional<std::string> runtimeUri;
  std::optional<std::string> signature = "sig";
  std::optional<std::string> token;
  std::optional<Calmorren::GameServer::Data::UpdateRequest> updateRequest;
  std::optional<Calmorren::GameServer::Data::AccountInfo> accountInfo;
};

}  // namespace test_support
