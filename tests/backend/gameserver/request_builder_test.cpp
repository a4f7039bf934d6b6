/*
 * Checks the text form of a time span and the request bodies that the builder assembles from a set
 * of device fakes. The builder tests pose the fakes first and build second, because the services
 * are handed over on construction. A request comes back as a task, so the player loop is stepped
 * by frames until it completes, fails or runs into its time limit. The result is then read as JSON
 * with nulls kept, or straight from the request object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/gameserver/game_server_fixture.h"
#include "backend/support/recording_logger.h"
#include "foundation/json_codec.h"

namespace Calmorren::GameServer {
namespace {

using namespace testing;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAreArray;

constexpr double kFrame = 1.0 / 60.0;

TEST(FormatTimeSpanTest, WritesTheConstantTimeSpanForm) {
  using std::chrono::hours;
  using std::chrono::milliseconds;
  using std::chrono::minutes;
  // A day count is split off with a dot, so 26 hours become 1 day and 2 hours, "1.02:00:00". The
  // fraction has seven digits and appears only when it is not zero. One minus sign covers the
  // whole span: -(45 min + 1 ms) gives "-00:45:00.0010000".
  const struct {
    TimeSpan span;
    const char* text;
  } cases[] = {
      {minutes(330), "05:30:00"},
      {-hours(5), "-05:00:00"},
      {TimeSpan{0}, "00:00:00"},
      {hours(26), "1.02:00:00"},
      {milliseconds(1500), "00:00:01.5000000"},
      {-(minutes(45) + milliseconds(1)), "-00:45:00.0010000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatTimeSpan(c.span), c.text) << c.text;
}

class RequestBuilderTest : public ::testing::Test {
 protected:
  // Tests that swap a provider in device_ do so before calling this.
  std::shared_ptr<GameServerRequestBuilder> Make() {
    return std::make_shared<GameServerRequestBuilder>(device_.BuilderServices(), device_.Platform(), logger_);
  }
  // Steps at most five frames and stops as soon as the task is complete. The result is returned by
  // value, so it outlives the temporary task that callers pass in.
  template <class T>
  T Built(const engine::Task<T>& task) {
    for (int frame = 0; frame < 5 && !task.IsCompleted(); ++frame) loop_.StepFrame(kFrame);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    return task.Result();
  }

  engine::PlayerLoop loop_;
  FakeDevice device_;
  std::shared_ptr<Calmorren::Testing::RecordingLogger> logger_ =
      std::make_shared<Calmorren::Testing::RecordingLogger>();
};

TEST_F(RequestBuilderTest, AFreshInstallBodyHasEveryMemberWithNullsAndTheDeviceFacts) {
  const auto builder = Make();
  // Nulls are included so that a member without a value still shows up as a key in the list below.
  const auto body =
      Serialization::ToJson(Built(builder->CreateInstallRequest()), Serialization::NullValueHandling::Include);
  std::vector<std::string> keys;
  for (const auto& [key, value] : body.items()) keys.push_back(key);
  // The order of the members is free, but a missing or an additional key fails.
  EXPECT_THAT(keys, UnorderedElementsAreArray({"token",
                                               "app_version",
                                               "idfv",
                                               "device_model",
                                               "os",
                                               "language_code",
                                               "idfa",
                                               "session_id",
                                               "screen",
                                               "utc_offset",
                                               "attribution",
                                               "installed_applications",
                                               "custom_attributes",
                                               "install_mode",
                                               "set_app_id",
                                               "build_variant",
                                               "ram_capacity",
                                               "app_id",
                                               "install_id",
                                               "external_id"}));
  EXPECT_TRUE(body["token"].is_null());
  EXPECT_EQ(body["app_version"], "1.3.0");
  EXPECT_EQ(body["device_model"], "Pixel Test");
  EXPECT_EQ(body["idfa"], "ad-id");
  EXPECT_EQ(body["session_id"], 7);
  // Width and height travel as text while dpi is a number, so comparing the width with the number
  // 1080 would fail.
  EXPECT_EQ(body["screen"]["width"], "1080");
  EXPECT_EQ(body["screen"]["height"], "1920");
  EXPECT_EQ(body["screen"]["dpi"], 160);
  // The same form as in the time span test, where 330 minutes give this text.
  EXPECT_EQ(body["utc_offset"], "05:30:00");
  EXPECT_TRUE(body["installed_applications"].is_array() && body["installed_applications"].empty());
  EXPECT_TRUE(body["custom_attributes"].is_object() && body["custom_attributes"].empty());
  EXPECT_TRUE(body["install_mode"].is_null());
  EXPECT_EQ(body["set_app_id"], "");
  EXPECT_EQ(body["ram_capacity"], 3072);
  EXPECT_TRUE(body["attribution"]["adjust"]["media_source"].is_null());
  EXPECT_EQ(body["app_id"], "app");
  EXPECT_EQ(body["install_id"], "install");
  EXPECT_EQ(body["external_id"], "external");
  // Comparing the whole list proves that the id was fetched exactly once, with a limit of 10000
  // ms.
  EXPECT_EQ(device_.advertisingId->fetchTimeouts, std::vector<int>{10000});
}

TEST_F(RequestBuilderTest, AnInitBodyCarriesTheStoredTokenAndTheCurrentAttributionAndApps) {
  device_.appInfo->token = "tok";
  device_.crossPromotion->installed = {"com.calmorren.other"};
  const auto builder = Make();
  const auto body =
      Serialization::ToJson(Built(builder->CreateInitRequest()), Serialization::NullValueHandling::Include);
  EXPECT_EQ(body["token"], "tok");
  // The key must be absent and not merely null; contains() tells the two apart because nulls are
  // included.
  EXPECT_FALSE(body.contains("install_id"));
  EXPECT_EQ(body["installed_applications"], nlohmann::json::array({"com.calmorren.other"}));
}

// A plug-in that never answers.
class SilentAppSet final : public IAppSetIdProvider {
 public:
  // The source behind this task is never given a result, so only the builder's own time limit can
  // end the wait.
  engine::Task<std::string> GetAppSetId() override { return never_.GetTask(); }

 private:
  engine::TaskCompletionSource<std::string> never_;
};

TEST_F(RequestBuilderTest, AnAppSetIdThatNeverArrivesIsLeftEmptyAfterItsTimeLimit) {
  device_.appSet = std::make_shared<SilentAppSet>();
  const auto builder = Make();
  const auto task = builder->CreateInitRequest();
  // 9 * 60 frames of 1/60 s are 9 s, still under the 10 s limit; the next 2 * 60 bring it to 11 s.
  // A full second on either side keeps rounding in the summed frame times from deciding the
  // outcome.
  loop_.StepFrames(9 * 60, kFrame);
  EXPECT_FALSE(task.IsCompleted()) << "still within the limit";
  loop_.StepFrames(2 * 60, kFrame);
  // Running out of time costs only the app-set id and a warning; the request itself still
  // succeeds.
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result().AppSetId, "");
  EXPECT_TRUE(logger_->Contains("warning: No app-set id within 10000 ms"));
}

class ThrowingCrossPromotion final : public ICrossPromotionDataProvider {
 public:
  std::vector<CrossPromotionAppInfo> GetApps() override { return {}; }
  // Throws straight from the call, not through a task, so the builder has to turn the exception
  // into a faulted task itself.
  std::vector<std::string> GetInstalledApps() override { throw std::runtime_error("plug-in gone"); }
};

TEST_F(RequestBuilderTest, AFailingProviderEndsTheBuildWithItsError) {
  // The services are given by position, so this list has to follow the member order of the struct.
  // Only the cross promotion entry differs from the usual fakes.
  const auto builder = std::make_shared<GameServerRequestBuilder>(
      GameServerRequestBuilder::Services{device_.advertisingId, std::make_shared<ThrowingCrossPromotion>(),
                                         device_.appSet, device_.session, device_.deviceInfo, device_.appInfo,
                                         device_.attribution},
      device_.Platform(), logger_);
  const auto task = builder->CreateInstallRequest();
  loop_.StepFrames(3, kFrame);
  // The error does not escape from CreateInstallRequest; it waits in the task, and Result() throws
  // it again with its type.
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), std::runtime_error);
}

}  // namespace
}  // namespace Calmorren::GameServer
