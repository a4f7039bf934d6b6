/*
 * Exercises the push facade from start-up to reporting: token requests and their submission,
 * permission changes, opened and received notifications, and the scheduling of local ones. Most
 * tests put the platform doubles or the stored data into a state, call Start, and then compare
 * what reached the push service, the analytics recorder or the store. Results that come from the
 * platform need frames, whereas a permission changed outside the app is noticed when focus
 * returns. A separate table test feeds the intent parser readable and unreadable texts.
 */
#include "device/push/push_notifications.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "device/push/notification_intent.h"
#include "device/push/push_fixture.h"
#include "engine/android/native_message_receiver.h"

namespace Calmorren::PushNotifications {
namespace {

class PushNotificationsTest : public testing::PushFixture {};

TEST_F(PushNotificationsTest, TokenRequestsRetryAtThreeSixAndNineSecondsThenStop) {
  // Four failures cover the first request and its three retries, so no attempt succeeds and the
  // token stays unset.
  manager_->FailNextTokenRequests(4);
  Start();
  // 750 frames of 1/30 s. The waits of 3, 6 and 9 s add up to 18 s, so all three retries fall
  // inside this time.
  Frames(30 * 25, 1.0 / 30.0);  // 25 s
  const auto& times = manager_->tokenRequestTimes();
  ASSERT_EQ(times.size(), 4u) << "three retries, then none";
  const double expected[] = {3, 6, 9};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(times[i + 1] - times[i], expected[i], 0.1) << "retry " << i + 1;
  EXPECT_FALSE(push_->PushToken());
  EXPECT_TRUE(service_->bodies.empty()) << "no token and NotDetermined: nothing to report";
}

TEST_F(PushNotificationsTest, ChangedPairsAreSubmittedOnce) {
  // A fatal check inside a lambda leaves just the lambda. It also keeps back() from running on an
  // empty list, as the expected counts are never zero.
  const auto expectLast = [this](std::size_t count, const char* fragment) {
    ASSERT_EQ(service_->bodies.size(), count);
    EXPECT_NE(service_->bodies.back().find(fragment), std::string::npos) << service_->bodies.back();
  };
  Start();  // the token arrives while undecided
  expectLast(1, R"("push_token":"tok-7a1f","permission_level":"NotDetermined")");
  // Asks for the token again. Token and permission level both match the last submission, so the
  // count of bodies stays at 1.
  manager_->CallStatic("requestToken", std::vector<engine::android::JavaValue>{});
  Frames(2);  // the same token again
  expectLast(1, R"("push_token":"tok-7a1f","permission_level":"NotDetermined")");
  // Has to be set before asking, since the double answers the request with this state; 3 makes it
  // a refusal.
  system_->SetSystemState(3);
  auto asked = push_->AskForPermissionsAsync();
  Frames(5);
  EXPECT_FALSE(asked.Result());
  // While permission is denied, the service is sent a null token. The stored data still holds the
  // real one, as the last check shows.
  expectLast(2, R"("push_token":null,"permission_level":"Denied")");
  EXPECT_EQ(service_->bodies.front().rfind("/api/push_tokens/submit ", 0), 0u);
  EXPECT_EQ(analytics_->Names(), std::vector<std::string>{"PushNotification_Permission_Denied"});
  EXPECT_EQ(stored_->Load().Result->_pushToken, "tok-7a1f");
}

TEST_F(PushNotificationsTest, ATokenThatArrivesAfterADenialIsKeptButNotSubmitted) {
  Start();
  system_->SetSystemState(3);
  auto asked = push_->AskForPermissionsAsync();
  Frames(5);
  ASSERT_FALSE(asked.Result());
  ASSERT_EQ(service_->bodies.size(), 2u);

  // A new token after the denial changes what is stored but not what would be sent: the pair is
  // still a null token with Denied, so no third submission follows.
  engine::android::SendMessageNextFrame(platform::push::DesktopNotificationManager::kCallbackObject, "OnTokenReceived",
                                        "tok-new9");
  Frames(2);
  EXPECT_EQ(push_->PushToken(), "tok-new9");
  ASSERT_EQ(service_->bodies.size(), 2u) << service_->bodies.back();
  EXPECT_NE(service_->bodies.back().find(R"("push_token":null,"permission_level":"Denied")"), std::string::npos);

  system_->SetSystemState(1);  // allowed in the settings screen
  Focus(false);
  // Regaining focus makes the package read the system state again. The status turns to Authorized,
  // and the token kept since the denial is now submitted with it.
  Focus(true);
  Frames(2);
  ASSERT_EQ(service_->bodies.size(), 3u);
  EXPECT_NE(service_->bodies.back().find(R"("push_token":"tok-new9","permission_level":"Authorized")"),
            std::string::npos)
      << service_->bodies.back();
}

TEST_F(PushNotificationsTest, PermissionChangesAreRaisedOnceAndOnFocus) {
  // Declared before the subscription, whose callback writes to it by reference, so it is destroyed
  // later.
  std::vector<PermissionStatus> raised;
  auto watch = push_->OnPermissionStatusChanged().Subscribe([&raised](PermissionStatus s) { raised.push_back(s); });
  Start();
  EXPECT_TRUE(raised.empty()) << "first run, nothing requested";
  EXPECT_EQ(push_->Status(), PermissionStatus::NotDetermined) << "even though the system allows";

  system_->SetSystemState(3);
  auto asked = push_->AskForPermissionsAsync();
  Frames(5);
  ASSERT_TRUE(asked.IsCompletedSuccessfully());
  // Focus returns with the state unchanged, so the list must still hold a single Denied.
  Focus(true);
  EXPECT_EQ(raised, std::vector<PermissionStatus>{PermissionStatus::Denied});

  system_->SetSystemState(1);  // allowed in the settings screen
  Focus(false);
  Focus(true);
  EXPECT_EQ(raised, (std::vector<PermissionStatus>{PermissionStatus::Denied, PermissionStatus::Authorized}));
  EXPECT_EQ(analytics_->Names(),
            (std::vector<std::string>{"PushNotification_Permission_Denied", "PushNotification_Permission_Authorized"}));
}

TEST_F(PushNotificationsTest, UnknownPlatformStateIsLoggedNotThrown) {
  auto data = proxy_->GetPushNotificationsData();
  // Marks the permission as already requested before Start. Otherwise the status would be
  // NotDetermined without the unknown state 9 playing a part.
  data._permissionWasRequested = true;
  proxy_->SetPushNotificationsData(data);
  system_->SetSystemState(9);
  EXPECT_NO_THROW(Start());
  EXPECT_EQ(push_->Status(), PermissionStatus::NotDetermined);
  EXPECT_TRUE(log_.Contains("Unknown notification permission state 9"));
}

TEST_F(PushNotificationsTest, OpenedIntentIsReportedOnce) {
  // Set before Start, so the intent is already waiting when Init runs. Losing and regaining focus
  // afterwards must not report it a second time.
  manager_->SetLastNotificationIntent(R"({"notification_id": 7, "data": {"a": {"template_id": "t1"}}})");
  Start();
  Focus(false);
  Focus(true);
  std::vector<std::string> late;
  auto subscription =
      push_->OnPushNotificationOpened([&late](const NotificationData& d) { late.push_back(d.NotificationId); });
  // No frame is stepped after subscribing, so the cached notification is handed over during the
  // subscription call itself. The numeric id 7 arrives as text.
  EXPECT_EQ(late, std::vector<std::string>{"7"}) << "a late subscriber gets the cached notification";
  ASSERT_EQ(analytics_->Names(), std::vector<std::string>{"PushNotification_Opened"});
  EXPECT_EQ(analytics_->events[0].payload.at("template_id"), "t1");
}

TEST_F(PushNotificationsTest, RemoteMessagesPassOnlyWhileAuthorized) {
  Start();
  // Delivered before any permission was requested, so the message is dropped and leaves a log
  // entry but no analytics event. The same kind of message passes once the request below is
  // granted.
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
    // The expected number of payload entries, not their content.
    std::size_t payload;
  };
  // An id that cannot be read gives "-1" and an empty payload: text that is no JSON, a number too
  // large for an integer, an id written as a string, and 100000 nested arrays, which could exhaust
  // the stack of a recursive parser. Where the id is good but the data has the wrong shape, the id
  // is kept and just the payload is empty. In the first case, template_id and n make 2 entries.
  const Case cases[] = {
      {R"({"notification_id": 7, "channel_id": "news", "data": {"a": {"template_id": "t1", "n": 2}}})", "7", "news", 2},
      {R"({"notification_id": 8})", "8", std::nullopt, 0},
      {"not json", "-1", std::nullopt, 0},
      {R"({"notification_id": 6e75})", "-1", std::nullopt, 0},
      {R"({"notification_id": "7"})", "-1", std::nullopt, 0},
      {std::string(100000, '[') + std::string(100000, ']'), "-1", std::nullopt, 0},
      {R"({"notification_id": 9, "data": {"a": ["template_id", "t1"]}})", "9", std::nullopt, 0},
      {R"({"notification_id": 9, "data": {"a": "template_id"}})", "9", std::nullopt, 0},
      {R"({"notification_id": 9, "data": {"a": 5}})", "9", std::nullopt, 0},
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

namespace Calmorren::PushNotifications {
namespace {

class LocalNotificationsTest : public testing::PushFixture {};

TEST_F(LocalNotificationsTest, ChannelCleanUpKeepsTheFallbackChannel) {
  auto data = proxy_->GetPushNotificationsData();
  // The stored ids and the platform's channels start out equal. Setting up daily and urgent then
  // removes old, keeps daily, adds urgent, and leaves the fallback channel on the platform
  // although nobody asked for it.
  data._registeredCategoryIds = {"fcm_fallback_notification_channel", "old", "daily"};
  proxy_->SetPushNotificationsData(data);
  for (const char* id : {"fcm_fallback_notification_channel", "old", "daily"}) {
    platform::push::NotificationChannel channel;
    channel.id = id;
    localPlatform_->RegisterNotificationChannel(channel);
  }
  CategoryRequest urgent("urgent");
  urgent.ShowInForeground = true;
  push_->SetupCategories({CategoryRequest("daily"), urgent});

  std::vector<std::pair<std::string, int>> channels;
  for (const auto& channel : localPlatform_->channels()) channels.emplace_back(channel.id, channel.importance);
  // Importance is 3 by default and 4 for the category that asks to be shown in the foreground.
  EXPECT_EQ(channels, (std::vector<std::pair<std::string, int>>{
                          {"fcm_fallback_notification_channel", 3}, {"daily", 3}, {"urgent", 4}}));
  // The fallback channel survives on the platform but is not stored as a registered category.
  EXPECT_EQ(stored_->Load().Result->_registeredCategoryIds, (std::vector<std::string>{"daily", "urgent"}));
  // An empty list is refused with a log entry and must not be taken as a request to remove every
  // channel; both stored ids remain.
  push_->SetupCategories({});
  EXPECT_TRUE(log_.Contains("You should specify at least one category"));
  EXPECT_EQ(stored_->Load().Result->_registeredCategoryIds.size(), 2u);
}

TEST_F(LocalNotificationsTest, ShowCountSchedulesSeparateNotificationsAnIntervalApart) {
  const auto fire = NotificationTimeRequest::Clock::from_time_t(1'800'000'000);
  NotificationRequest request;
  request.Title = "Lives full";
  request.CategoryId = "daily";
  request.Payload = std::map<std::string, std::string>{{"template_id", "t2"}};
  // With a show count, the interval spaces out separate single notifications: 3 shows 24 hours
  // apart fire at the start time, 86400 s later and 172800 s later. Each has its own id and no
  // repeat interval.
  const auto ids = push_->ScheduleNotification(request, NotificationTimeRequest(fire, std::chrono::hours(24), 3));
  ASSERT_EQ(ids.size(), 3u);
  const auto& scheduled = localPlatform_->scheduled();
  ASSERT_EQ(scheduled.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(scheduled[i].notification.fireTime, 1'800'000'000.0 + 86'400.0 * static_cast<double>(i));
    EXPECT_EQ(std::to_string(scheduled[i].id), ids[i]);
    EXPECT_FALSE(scheduled[i].notification.repeatInterval);
  }
  EXPECT_EQ(scheduled[0].notification.intentData, R"({"template_id":"t2"})");
  // Without a show count there is one notification that the platform repeats by itself, here every
  // 3600 s.
  const auto repeating = push_->ScheduleNotification(request, NotificationTimeRequest(fire, std::chrono::hours(1)));
  ASSERT_EQ(repeating.size(), 1u);
  EXPECT_EQ(localPlatform_->scheduled().back().notification.repeatInterval, 3600.0);

  // The show count is held between 1 and 50: 0 becomes 1, 3 is kept, and 51 becomes 50.
  for (const auto& [count, clamped] : std::vector<std::pair<int, int>>{{0, 1}, {3, 3}, {51, 50}})
    EXPECT_EQ(NotificationTimeRequest(fire, std::chrono::hours(1), count).ShowCount, clamped) << count;
  // Ids are handed out as decimal text, so one that is not a number cannot be turned back; this is
  // logged and nothing is cancelled.
  push_->Cancel("not-a-number");
  EXPECT_TRUE(log_.Contains("Failed to cancel notification with id 'not-a-number'"));
  push_->Cancel(ids[0]);
  // Three single notifications and one repeating one make 4, and cancelling the first id leaves 3.
  EXPECT_EQ(localPlatform_->scheduled().size(), 3u);
}

TEST_F(LocalNotificationsTest, IntentDataThatIsNoObjectReadsAsNoPayload) {
  Start();
  std::vector<NotificationData> received;
  const auto subscription =
      local_->OnNotificationReceived().Subscribe([&](const NotificationData& data) { received.push_back(data); });
  const char* texts[] = {R"(["template_id", "t1"])", R"("template_id")", "5", "null", "not json"};
  std::int32_t id = 20;
  // The id is raised before use, so the texts get 21 to 25, which the loop below rebuilds as 21 +
  // i.
  for (const char* text : texts) localPlatform_->Deliver({++id, "daily", text});
  ASSERT_EQ(received.size(), std::size(texts));
  for (std::size_t i = 0; i < received.size(); ++i) {
    SCOPED_TRACE(texts[i]);
    EXPECT_TRUE(received[i].Payload.empty());
    EXPECT_EQ(received[i].NotificationId, std::to_string(21 + i));
  }
  const auto messages = log_.Messages();
  // Each of the five texts must log the failure once, including valid JSON that is no object, such
  // as 5 or null.
  EXPECT_EQ(std::ranges::count_if(messages,
                                  [](const std::string& m) {
                                    return m.find("Failed to deserialize notification intent data.") !=
                                           std::string::npos;
                                  }),
            std::ssize(texts));
}

TEST_F(LocalNotificationsTest, OpenedLocalNotificationIsReportedOnce) {
  // The notification counts as opened before Start, so Init finds it. The focus change that
  // follows must not report it again.
  localPlatform_->Open({5, "daily", R"({"template_id": "t5"})"});
  Start();
  Focus(true);
  EXPECT_EQ(analytics_->Names(), std::vector<std::string>{"PushNotification_Opened"});
  EXPECT_EQ(analytics_->events[0].payload.at("template_id"), "t5");
  EXPECT_EQ(localPlatform_->cancelledDisplayed(), std::vector<std::int32_t>{-1});
  localPlatform_->Deliver({5, "daily", ""});  // the opened one again
  // Delivering the opened id once more adds no event.
  EXPECT_EQ(analytics_->events.size(), 1u);
}

}  // namespace
}  // namespace Calmorren::PushNotifications
