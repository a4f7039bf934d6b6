#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Calmorren::PushNotifications {

// One notification channel to register; made from an id, which is also
// its name and description.
struct CategoryRequest {
  explicit CategoryRequest(std::string id) : CategoryId(id), CategoryName(id), CategoryDescription(std::move(id)) {}
  std::string CategoryId;
  std::string CategoryName;
  std::string CategoryDescription;
  bool ShowInForeground = false;
  bool ShowBadge = true;
};

struct NotificationRequest {
  std::string Title;
  std::string Subtitle;
  std::string Body;
  std::string CategoryId;
  std::optional<std::map<std::string, std::string>> Payload;
  bool ShowBadge = false;
  std::string LargeIconId;
  std::string SmallIconId;
  bool ShowInForeground = false;
  std::string BigPicturePath;
};

// When a notification fires: once, repeated by the platform (show count 0),
// or as 1 to 50 separate showings an interval apart.
struct NotificationTimeRequest {
  static constexpr std::int32_t MaximumAvailableNotificationsCount = 50;
  using Clock = std::chrono::system_clock;

  explicit NotificationTimeRequest(Clock::time_point fireDate) : FireDate(fireDate), ShowCount(1) {}
  NotificationTimeRequest(Clock::time_point fireDate, std::chrono::seconds repeatInterval)
      : FireDate(fireDate), RepeatInterval(repeatInterval), ShowCount(0) {}
  NotificationTimeRequest(Clock::time_point fireDate, std::chrono::seconds repeatInterval, std::int32_t showCount)
      : FireDate(fireDate),
        RepeatInterval(repeatInterval),
        ShowCount(showCount < 2 ? 1 : std::min(showCount, MaximumAvailableNotificationsCount)) {}

  [[nodiscard]] bool IsRepeatable() const { return ShowCount == 0; }

  Clock::time_point FireDate;
  std::chrono::seconds RepeatInterval{0};
  std::int32_t ShowCount;
};

}  // namespace Calmorren::PushNotifications
