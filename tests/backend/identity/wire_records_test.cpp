#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "backend/api/init_request.h"
#include "backend/api/init_response.h"
#include "backend/api/update_request.h"
#include "foundation/json_serializer.h"
#include "identity_fixture.h"

namespace Calmorren::GameServer::Data {
namespace {

using Serialization::JsonSerializer;
using Serialization::NullValueHandling;

std::string Golden(const char* name) {
  std::string text =
      Testing::ReadFile(std::filesystem::path(GLIMO_SOURCE_DIR) / "tests/backend/identity/golden" / name);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// Key order carries no meaning in bodies and replies.
nlohmann::json Unordered(const std::string& text) { return nlohmann::json::parse(text); }

TEST(RewardRecords, ReadsTheServersUpdateRequest) {
  const auto request = JsonSerializer().FromText<UpdateRequest>(
      R"({"type":"soft","rewards":[{"id":3,"reward_type":"coins","quantity":500}]})");
  ASSERT_TRUE(request && request->Rewards);
  EXPECT_EQ(request->Type, "soft");
  ASSERT_EQ(request->Rewards->size(), 1u);
  const Rewards::Data::Reward& reward = request->Rewards->front();
  EXPECT_EQ(reward.Name, 3);
  EXPECT_EQ(reward.RewardType, "coins");
  EXPECT_EQ(reward.Quantity, 500);
  EXPECT_FALSE(reward.Operation);
  EXPECT_FALSE(reward.Attributes);
  EXPECT_FALSE(reward.Rewards);
}

TEST(RewardRecords, NestedRewardsAnd64BitQuantitiesRoundTripToTheGoldenText) {
  const std::string golden = Golden("update_request.json");
  const auto request = JsonSerializer().FromText<UpdateRequest>(golden);
  ASSERT_TRUE(request && request->Rewards);
  const auto& chest = request->Rewards->front();
  ASSERT_TRUE(chest.Rewards);
  ASSERT_EQ(chest.Rewards->size(), 2u);
  EXPECT_EQ((*chest.Rewards)[0].RewardType, "coins");
  EXPECT_EQ((*chest.Rewards)[0].Quantity, 5'000'000'000LL);
  EXPECT_EQ((*chest.Rewards)[1].RewardType, "undo");
  EXPECT_EQ((*chest.Rewards)[1].PrediscountAmount, 5);
  ASSERT_TRUE(chest.Operation && chest.Operation->Attributes);
  EXPECT_EQ(chest.Operation->Attributes->ResultsNumber, 2);
  EXPECT_EQ(JsonSerializer().ToText(*request, true), golden);
}

TEST(RewardRecords, MembersWithoutValueAreLeftOut) {
  Rewards::Data::Reward reward;
  reward.Name = 1;
  reward.Quantity = 2;
  EXPECT_EQ(JsonSerializer().ToText(reward, false), R"({"id":1,"quantity":2})");
}

InstallRequest FilledInstallRequest() {
  InstallRequest request;
  request.AppVersion = "1.3.0";
  request.DeviceId = "device-1";
  request.DeviceModel = "Pixel 8";
  request.OperatingSystem = "Android OS 14 / API-34";
  request.LanguageCode = "en-US";
  request.SessionId = 4;
  request.Screen = ScreenInfo{"2400", "1080", 420.0f};
  request.UtcOffset = "05:30:00";
  request.Attribution = AttributionProviderInfo{AttributionData{}};
  request.InstalledApps = std::vector<std::string>{};
  request.CustomAttributes = std::map<std::string, std::string>{};
  request.AppSetId = "";
  request.BuildVariant = "default";
  request.RamCapacity = 7680;
  request.AppId = "glimo";
  request.InstallId = "5f1c7c55-32a4-4a8e-9a42-3f4d8b0c2e11";
  request.ExternalId = "0b3e2f44-7a10-4c55-8f2b-6c0d9e1a7b22";
  return request;
}

TEST(GameServerRequests, InstallBodyWritesEveryMemberWithNullsForMissingValues) {
  const std::string body = JsonSerializer(NullValueHandling::Include).ToText(FilledInstallRequest(), false);
  EXPECT_EQ(Unordered(body), Unordered(Golden("init_request.json")));
  EXPECT_NE(body.find(R"("idfa":null)"), std::string::npos);
  EXPECT_NE(body.find(R"("custom_attributes":{})"), std::string::npos);
  EXPECT_NE(body.find(R"("screen":{"height":"2400","width":"1080","dpi":420.0})"), std::string::npos);
}

TEST(GameServerRequests, InitBodyHasNoInstallMembers) {
  const InitRequest init = FilledInstallRequest();
  const auto body = Unordered(JsonSerializer(NullValueHandling::Include).ToText(init, false));
  EXPECT_EQ(body.size(), 17u);
  EXPECT_FALSE(body.contains("install_id"));
  EXPECT_TRUE(body.contains("token"));
}

TEST(GameServerReplies, UnknownKeysAreKeptInTheExtensionMaps) {
  const auto reply = JsonSerializer().FromText<InstallResponse>(Golden("install_response.json"));
  ASSERT_TRUE(reply && reply->Account && reply->Progress && reply->UpdateRequest && reply->Settings);
  EXPECT_EQ(reply->Token, "tok-123");
  EXPECT_EQ(reply->ExtensionData.size(), 2u);
  EXPECT_EQ(reply->ExtensionData.at("server_time"), 1700000001);
  EXPECT_EQ(reply->ExtensionData.at("motd")["text"], "hi");
  EXPECT_EQ(reply->Account->PublicId, "P-42");
  EXPECT_EQ(reply->Account->ExtensionData.size(), 2u);
  EXPECT_EQ(reply->Progress->Level, 4);
  EXPECT_EQ(reply->Progress->ExtensionData.at("season"), "winter");
  EXPECT_EQ((*reply->Settings)["lives"]["max_lives"], 5);
  EXPECT_EQ(reply->UpdateRequest->Type, "force");

  EXPECT_EQ(JsonSerializer().ToText(*reply->Account, false), R"({"public_id":"P-42","flags":[1,2],"nickname":"Ana"})");
  EXPECT_EQ(Unordered(JsonSerializer().ToText(*reply, false)), Unordered(Golden("install_response.json")));
}

TEST(GameServerReplies, MissingKeysLeaveMembersEmpty) {
  const auto reply = JsonSerializer().FromText<InitResponse>("{}");
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->Account);
  EXPECT_FALSE(reply->Settings);
  EXPECT_TRUE(reply->ExtensionData.empty());
}

TEST(GameServerReplies, ErrorBodyCarriesItsCodeAndNonJsonIsRefused) {
  const auto error = JsonSerializer().FromText<ErrorResponse>(R"({"code":2020,"message":"token expired"})");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ErrorCode, 2020);
  EXPECT_EQ(error->Message, "token expired");
  EXPECT_ANY_THROW((void)JsonSerializer().FromText<ErrorResponse>("<html>Unprocessable</html>"));
}

}  // namespace
}  // namespace Calmorren::GameServer::Data
