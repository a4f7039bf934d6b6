/*
 * Keeps at most one channel and one scheduled notification per id by removing the old entry before
 * adding the new one.
 */
#include "platform/push/local_notifications_platform.h"

#include <algorithm>

namespace platform::push {

void DesktopLocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
  // Registering an id again replaces the channel and moves it to the end of the list.
  DeleteNotificationChannel(channel.id);
  channels_.push_back(channel);
}

void DesktopLocalNotifications::DeleteNotificationChannel(const std::string& id) {
  std::erase_if(channels_, [&id](const NotificationChannel& channel) { return channel.id == id; });
}

void DesktopLocalNotifications::SendNotificationWithExplicitID(const LocalNotification& notification,
                                                               const std::string& channel, std::int32_t id) {
  CancelNotification(id);
  scheduled_.push_back({notification, channel, id});
}

// An id that is not scheduled changes nothing.
void DesktopLocalNotifications::CancelNotification(std::int32_t id) {
  std::erase_if(scheduled_, [id](const Sent& sent) { return sent.id == id; });
}

}  // namespace platform::push
