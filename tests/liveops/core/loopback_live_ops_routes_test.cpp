#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "backend/test_backend.h"

namespace glimo::backend {
namespace {

using Json = nlohmann::json;

Json CommonBody(Json triggers = Json::array()) {
  return {{"app_id", "glimo"},     {"install_id", "install-1"},   {"app_version", "1.0"},
          {"platform", "android"}, {"sdk_version", "5.2.1"},      {"utc_offset", "00:00:00"},
          {"idfv", "device-1"},    {"attributes", Json::array()}, {"triggers", std::move(triggers)}};
}

// The live-ops routes take the fault options every loopback route takes,
// so the client's retry rules can be driven from a query.
class LoopbackLiveOpsRoutesTest : public ::testing::Test {
 protected:
  httplib::Result Post(const std::string& target, const Json& body = CommonBody()) {
    return client_.Post(target, body.dump(), "application/json");
  }

  TestBackend backend_;
  httplib::Client client_{"127.0.0.1", backend_.port()};
};

TEST_F(LoopbackLiveOpsRoutesTest, QueryOptionsShapeTheInitAndCampaignsReplies) {
  const struct {
    const char* target;
    int status;
    bool json;
    long code;
  } cases[] = {
      {"/api/v3/init", 200, true, 0},
      {"/api/v3/init?status=503", 503, true, 0},
      {"/api/v3/init?status=422&code=4103", 422, true, 4103},
      {"/api/v3/init?malformed=1", 200, false, 0},
      {"/api/v3/campaigns", 200, true, 0},
      {"/api/v3/campaigns?status=500", 500, true, 0},
      {"/api/v3/campaigns?malformed=1", 200, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const auto result = Post(c.target);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.status);
    const Json reply = Json::parse(result->body, nullptr, false);
    EXPECT_EQ(!reply.is_discarded(), c.json);
    if (c.code != 0) EXPECT_EQ(reply["code"], c.code);
    if (c.status == 200 && c.json && std::string(c.target) == "/api/v3/init") EXPECT_TRUE(reply["catalog"].is_object());
  }
  EXPECT_FALSE(Post("/api/v3/init?drop=1")) << "a reply cut short is no reply";
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(Post("/api/v3/campaigns?delay_ms=300"));
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
}

TEST_F(LoopbackLiveOpsRoutesTest, FailFirstAnswersThePathsFirstRequestsWith500) {
  EXPECT_EQ(Post("/api/v3/init?fail_first=2")->status, 500);
  EXPECT_EQ(Post("/api/v3/campaigns?fail_first=1")->status, 500) << "counted per path";
  EXPECT_EQ(Post("/api/v3/init?fail_first=2")->status, 500);
  EXPECT_EQ(Post("/api/v3/init?fail_first=2")->status, 200);
}

TEST_F(LoopbackLiveOpsRoutesTest, AnIncompleteBodyOrARefusedTriggerIsRefusedWith4xx) {
  Json missing = CommonBody();
  missing.erase("idfv");
  EXPECT_EQ(Post("/api/v3/init", missing)->status, 400);
  EXPECT_EQ(Post("/api/v3/campaigns", Json::array())->status, 400);
  backend_.live_ops().RefuseTrigger("poison");
  const Json poison = CommonBody(Json::array({{{"key", "poison"}, {"arguments", nullptr}}}));
  EXPECT_EQ(Post("/api/v3/campaigns", poison)->status, 422);
  EXPECT_EQ(Post("/api/v3/init", poison)->status, 422);
  const Json other = CommonBody(Json::array({{{"key", "app_open"}, {"arguments", Json::object()}}}));
  EXPECT_EQ(Post("/api/v3/campaigns", other)->status, 200);
}

}  // namespace
}  // namespace glimo::backend
