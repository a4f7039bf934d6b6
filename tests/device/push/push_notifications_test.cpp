#include "device/push/push_notifications.h"

#include <gtest/gtest.h>

#include "device/push/notification_intent.h"
#include "device/push/push_fixture.h"

namespace Calmorren::PushNotifications {
namespace {

class PushNotificationsTest : public testing::PushFixture {};

TEST_F(PushNotificationsTest, TokenRequestsRetryAtThreeSixAndNineSecondsThenStop) {
  manager_->FailNextTokenRequests(4);
  Start();
  Frames(30 * 25, 1.0 / 30.0);  // 25 s
  const auto& times = manager_->tokenRequestTimes();
  ASSERT_EQ(times.size(), 4u) << "three retries, then none";
  const double expected[] = {3, 6, 9};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(times[i + 1] - times[i], expected[i], 0.1) << "retry " << i + 1;
  EXPECT_FALSE(push_->PushToken());
  EXPECT_TRUE(service_->bodies.empty()) << "no token and NotDetermined: nothing to report";
}

TEST_F(PushNotificationsTest, ChangedPairsAreSubmittedOnce) {
  const auto expectLast = [this](std::size_t count, const char* fragment) {
    ASSERT_EQ(service_->bodies.size(), count);
    EXPECT_NE(service_->bodies.back().find(fragment), std::string::npos) << service_->bodies.back();
  };
  Start();  // the token arrives while undecided
  expectLast(1, R"("push_token":"tok-7a1f","permission_level":"NotDetermined")");
  manager_->CallStatic("requestToken", std::vector<engine::android::JavaValue>{});
  Frames(2);  // the same token again
  expectLast(1, R"("push_token":"tok-7a1f","permission_level":"NotDetermined")");
  system_->SetSystemState(3);
  auto asked = push_->AskForPermissionsAsync();
  Frames(5);
  EXPECT_FALSE(asked.Result());
  expectLast(2, R"("push_token":null,"permission_level":"Denied")");
  EXPECT_EQ(service_->bodies.front().rfind("/api/push_tokens/submit ", 0), 0u);
  EXPECT_EQ(analytics_->Names(), std::vector<std::string>{"PushNotification_Permission_Denied"});
  EXPECT_EQ(stored_->Load().Result->_pushToken, "tok-7a1f");
}

TEST_F(PushNotificationsTest, PermissionChangesAreRaisedOnceAndOnFocus) {
  std::vector<PermissionStatus> raised;
  auto watch = push_->OnPermissionStatusChanged().Subscribe([&raised](PermissionStatus s) { raised.push_back(s); });
  Start();
  EXPECT_TRUE(raised.empty()) << "first run, nothing requested";
  EXPECT_EQ(push_->Status(), PermissionStatus::NotDetermined) << "even though the system allows";

  system_->SetSystemState(3);
  auto asked = push_->AskForPermissionsAsync();
  Frames(5);
  ASSERT_TRUE(asked.IsCompletedSuccessfully());
  Focus(true);
  EXPECT_EQ(raised, std::vector<PermissionStatus>{PermissionStatus::Denied});

  system_->SetSystemState(1);  // allowed in the settings screen
  Focus(false);
  Focus(true);
  EXPECT_EQ(raised, (std::vector<PermissionStatus>{PermissionStatus::Denied, PermissionStatus::Authorized}));
  EXPECT_EQ(analytics_->Names(), (std::vector<std::string>{"PushNotification_Permission_Denied",
                                                           "PushNotification_Permission_Authorized"}));
}

TEST_F(PushNotificationsTest, UnknownPlatformStateIsLoggedNotThrown) {
  auto data = proxy_->GetPushNotificationsData();
  data._permissionWasRequested = true;
  proxy_->SetPushNotificationsData(data);
  system_->SetSystemState(9);
  EXPECT_NO_THROW(Start());
  EXPECT_EQ(push_->Status(), PermissionStatus::NotDetermined);
  EXPECT_TRUE(log_.Contains("Unknown notification permission state 9"));
}

TEST_F(PushNotificationsTest, OpenedIntentIsReportedOnce) {
  manager_->SetLastNotificationIntent(R"({"notification_id": 7, "data": {"a": {"template_id": "t1"}}})");
  Start();
  Focus(false);
  Focus(true);
  std::vector<std::string> late;
  auto subscription = push_->OnPushNotificationOpened([&late](const NotificationData& d) { late.push_back(d.NotificationId); });
  EXPECT_EQ(late, std::vector<std::string>{"7"}) << "a late subscriber gets the cached notification";
  ASSERT_EQ(analytics_->Names(), std::vector<std::string>{"PushNotification_Opened"});
  EXPECT_EQ(analytics_->events[0].payload.at("template_id"), "t1");
}

TEST_F(PushNotificationsTest, RemoteMessagesPassOnlyWhileAuthorized) {
  Start();
  manager_->DeliverMessage(R"({"notification_id": 3, "data": {"a": {}}})");
  Frames(2);
  EXPECT_TRUE(analytics_->events.empty());
  EXPECT_TRUE(log_.Contains("Skipping OnPushNotificationReceived, permission status: NotDetermined"));
  auto asked = push_->AskForPermissionsAsync();
  Frames(5);
  EXPECT_TRUE(asked.Result());
  manager_->DeliverMessage(R"({"notification_id": 4, "data": {"a": {"template_id": "t9"}}})");
  Frames(2);
  EXPECT_EQ(analytics_->Names().back(), "PushNotification_Received");
  EXPECT_EQ(analytics_->events.back().payload.at("template_id"), "t9");
}

TEST(NotificationIntentTest, ReadsWhatItCan) {
  engine::LogCapture log;
  struct Case {
    std::string json;
    std::string id;
    std::optional<std::string> category;
    std::size_t payload;
  };
  const Case cases[] = {
      {R"({"notification_id": 7, "channel_id": "news", "data": {"a": {"template_id": "t1", "n": 2}}})", "7", "news", 2},
      {R"({"notification_id": 8})", "8", std::nullopt, 0},
      {"not json", "-1", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const auto parsed = ConvertFrom(c.json);
    EXPECT_EQ(parsed.data.NotificationId, c.id);
    EXPECT_EQ(parsed.data.CategoryId, c.category);
    EXPECT_EQ(parsed.data.Payload.size(), c.payload);
  }
  EXPECT_TRUE(log.Contains("Failed to deserialize notification intent data."));
}

}  // namespace
}  // namespace Calmorren::PushNotifications
