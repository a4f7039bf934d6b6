#include "device/push/android_local_notifications.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <random>

#include <nlohmann/json.hpp>

#include "device/push/notification_intent.h"
#include "engine/runtime/log.h"

namespace Calmorren::PushNotifications {
namespace {

std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261U;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
  return hash;
}

std::string LocalTimeStamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
  std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02d%06lld", local.tm_year % 100, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<long long>(micros));
  return text;
}

double UnixSeconds(NotificationTimeRequest::Clock::time_point time) {
  return std::chrono::duration<double>(time.time_since_epoch()).count();
}

}  // namespace

std::int32_t GetRandomNotificationId() {
  static std::mt19937 random{std::random_device{}()};
  std::uint32_t hash = Fnv1a(LocalTimeStamp());
  if (static_cast<std::int32_t>(hash) < 0) hash = ~hash + 1;  // negated; the most negative stays
  const auto extra = std::uniform_int_distribution<std::uint32_t>(0, 9999)(random);
  return static_cast<std::int32_t>(hash + extra);
}

AndroidLocalNotifications::AndroidLocalNotifications(
    std::shared_ptr<Proxy::Host::HostPushNotificationsProxy> proxy,
    std::shared_ptr<platform::push::LocalNotificationsPlatform> platform, Logging::ILoggerFactory& loggerFactory)
    : _proxy(std::move(proxy)),
      _platform(std::move(platform)),
      _logger(loggerFactory.GetLogger(Logging::Tags{"KVRSDK", "PushNotifications"})) {}

void AndroidLocalNotifications::Init() {
  _platform->OnNotificationReceived(
      [this](const platform::push::NotificationIntent& intent) { HandleNotificationReceived(intent); });
  _focus = _proxy->ApplicationFocusEvent().Subscribe([this](bool isFocused) {
    if (!isFocused) return;
    CheckPushWasOpened();
    _platform->CancelDisplayedNotification(-1);
  });
  CheckPushWasOpened();
}

void AndroidLocalNotifications::CheckPushWasOpened() {
  const auto intent = _platform->GetLastNotificationIntent();
  if (!intent || intent->id == _previousNotificationId) return;
  _opened.Raise(ConvertFrom(*intent));
  _previousNotificationId = intent->id;
  _platform->CancelNotification(intent->id);
}

void AndroidLocalNotifications::HandleNotificationReceived(const platform::push::NotificationIntent& intent) {
  if (intent.id == _previousNotificationId) return;
  _received.Raise(ConvertFrom(intent));
}

NotificationData AndroidLocalNotifications::ConvertFrom(const platform::push::NotificationIntent& intent) const {
  NotificationData data{std::to_string(intent.id), intent.channel, {}};
  if (intent.intentData.empty()) return data;
  try {
    data.Payload = PayloadFrom(nlohmann::json::parse(intent.intentData));
  } catch (const std::exception& failure) {
    engine::Log::Exception(failure);
    if (auto* error = _logger->Error())
      error->Log(
          "Failed to deserialize notification intent data. Probably it contains wrong json string.Intent data: " +
          intent.intentData);
  }
  return data;
}

void AndroidLocalNotifications::SetupCategories(const std::vector<CategoryRequest>& categories) {
  if (categories.empty()) {
    if (auto* error = _logger->Error()) error->Log("You should specify at least one category");
    return;
  }
  auto data = _proxy->GetPushNotificationsData();
  for (const auto& registered : data._registeredCategoryIds) {
    const bool kept =
        std::ranges::any_of(categories, [&](const CategoryRequest& c) { return c.CategoryId == registered; });
    if (!kept && registered != kFallbackChannel) _platform->DeleteNotificationChannel(registered);
  }
  data._registeredCategoryIds.clear();
  for (const auto& category : categories) {
    platform::push::NotificationChannel channel;
    channel.id = category.CategoryId;
    channel.name = category.CategoryName;
    channel.description = category.CategoryDescription;
    channel.importance = category.ShowInForeground ? 4 : 3;
    channel.canShowBadge = category.ShowBadge;
    _platform->RegisterNotificationChannel(channel);
    data._registeredCategoryIds.push_back(category.CategoryId);
  }
  _proxy->SetPushNotificationsData(data);
}

std::vector<std::string> AndroidLocalNotifications::ScheduleNotification(const NotificationRequest& request,
                                                                         const NotificationTimeRequest& timeRequest) {
  if (timeRequest.IsRepeatable()) return {Send(request, timeRequest.FireDate, timeRequest.RepeatInterval)};
  std::vector<std::string> ids;
  for (std::int32_t i = 0; i < timeRequest.ShowCount; ++i)
    ids.push_back(Send(request, timeRequest.FireDate + i * timeRequest.RepeatInterval, std::nullopt));
  return ids;
}

std::string AndroidLocalNotifications::Send(const NotificationRequest& request,
                                            NotificationTimeRequest::Clock::time_point fireTime,
                                            std::optional<std::chrono::seconds> repeatInterval) {
  platform::push::LocalNotification notification;
  notification.title = request.Title;
  notification.text = request.Body;
  notification.smallIcon = request.SmallIconId;
  notification.largeIcon = request.LargeIconId;
  notification.fireTime = UnixSeconds(fireTime);
  notification.number = request.ShowBadge ? 1 : 0;
  if (request.Payload) notification.intentData = nlohmann::json(*request.Payload).dump();
  if (repeatInterval) notification.repeatInterval = static_cast<double>(repeatInterval->count());
  const std::int32_t id = GetRandomNotificationId();
  _platform->SendNotificationWithExplicitID(notification, request.CategoryId, id);
  return std::to_string(id);
}

void AndroidLocalNotifications::Cancel(const std::string& id) {
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (error != std::errc() || end != id.data() + id.size()) {
    if (auto* log = _logger->Error())
      log->Log("Failed to cancel notification with id '" + id +
               "'. Please use int parsable identifiers to cancel notifications on android");
    return;
  }
  _platform->CancelNotification(number);
}

}  // namespace Calmorren::PushNotifications
