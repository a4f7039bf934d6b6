/*
 * Drives VersionUpdateService from a FakeAppInfo whose updateRequest is either absent or holds one
 * type string, and checks the update type, the pending flag and the address that come out.
 */
#include "app/version_update_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "analytics/host/host_fakes.h"

namespace app {
namespace {

struct UpdateCase {
  std::optional<std::string> type;  // none: the server sent no request
  VersionUpdateType expected;
};

class VersionUpdateServiceTest : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(VersionUpdateServiceTest, ReadsTheServersRequestExactly) {
  auto appInfo = std::make_shared<Calmorren::Analytics::testing::FakeAppInfo>();
  // The request's second field stays empty, so the market address expected below does not come
  // from it.
  if (GetParam().type) appInfo->updateRequest = Calmorren::GameServer::Data::UpdateRequest{GetParam().type, {}};
  const VersionUpdateService service(appInfo);
  EXPECT_EQ(service.UpdateData().Type, GetParam().expected);
  EXPECT_EQ(service.HasPendingUpdate(), GetParam().expected != VersionUpdateType::None);
  EXPECT_EQ(service.UpdateData().Url, "market://details?id=com.calmorren.glimo");
}

// Matching is exact and case-sensitive: "force" gives Force, while "Force", "" and "later" read as
// None, just like no request.
INSTANTIATE_TEST_SUITE_P(
    Requests, VersionUpdateServiceTest,
    ::testing::Values(UpdateCase{std::nullopt, VersionUpdateType::None}, UpdateCase{"force", VersionUpdateType::Force},
                      UpdateCase{"soft", VersionUpdateType::Soft}, UpdateCase{"Force", VersionUpdateType::None},
                      UpdateCase{"", VersionUpdateType::None}, UpdateCase{"later", VersionUpdateType::None}));

}  // namespace
}  // namespace app
