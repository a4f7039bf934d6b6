/*
 * Defines the data and the interface for local notifications, with a desktop implementation that
 * only remembers what it is told. Scheduling adds to a list and nothing fires by itself: fireTime
 * and repeatInterval are stored but not acted on. What the user or the system would do is driven
 * by hand, through Open for a notification that was tapped and Deliver for one that arrives while
 * the app runs.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::push {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  std::optional<std::string> group;
  std::int32_t importance = 3;  // 3 default, 4 high
  bool canBypassDnd = false;
  bool canShowBadge = true;
  bool enableLights = false;
  bool enableVibration = true;
  std::optional<std::vector<std::int64_t>> vibrationPattern;
  std::int32_t lockScreenVisibility = 0;  // private
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  double fireTime = 0;  // Unix seconds
  std::int32_t number = 0;
  bool shouldAutoCancel = true;
  // Optional here, whereas NotificationIntent carries a plain string.
  std::optional<std::string> intentData;
  std::optional<double> repeatInterval;  // seconds
};

struct NotificationIntent {
  std::int32_t id = 0;
  std::string channel;
  std::string intentData;
};

// The engine's Android local-notifications package: channels, scheduled
// notifications and the intents of the ones the user opened.
class LocalNotificationsPlatform {
 public:
  virtual ~LocalNotificationsPlatform() = default;
  virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
  virtual void DeleteNotificationChannel(const std::string& id) = 0;
  virtual void SendNotificationWithExplicitID(const LocalNotification& notification, const std::string& channel,
                                              std::int32_t id) = 0;
  virtual void CancelNotification(std::int32_t id) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void CancelDisplayedNotification(std::int32_t id) = 0;
  [[nodiscard]] virtual std::optional<NotificationIntent> GetLastNotificationIntent() const = 0;
  // The handler of notifications that arrive while the app runs.
  virtual void OnNotificationReceived(std::function<void(const NotificationIntent&)> handler) = 0;
};

// The desktop's package: keeps its channels and notifications in memory;
// tests open and deliver notifications.
class DesktopLocalNotifications final : public LocalNotificationsPlatform {
 public:
  // One scheduled notification with the channel and id it was sent under; sending the same id
  // again replaces it.
  struct Sent {
    LocalNotification notification;
    std::string channel;
    std::int32_t id;
  };

  void RegisterNotificationChannel(const NotificationChannel& channel) override;
  void DeleteNotificationChannel(const std::string& id) override;
  void SendNotificationWithExplicitID(const LocalNotification& notification, const std::string& channel,
                                      std::int32_t id) override;
  void CancelNotification(std::int32_t id) override;
  // Clears the scheduled list only; channels, the last intent and the record of cancelled
  // displayed ids stay.
  void CancelAllNotifications() override { scheduled_.clear(); }
  // Just records the id, duplicates included, and leaves the scheduled list alone.
  void CancelDisplayedNotification(std::int32_t id) override { cancelledDisplayed_.push_back(id); }
  // Reading does not consume the intent: it stays until the next Open.
  [[nodiscard]] std::optional<NotificationIntent> GetLastNotificationIntent() const override { return lastIntent_; }
  // Holds one handler, so a later call replaces the earlier one.
  void OnNotificationReceived(std::function<void(const NotificationIntent&)> handler) override {
    received_ = std::move(handler);
  }

  // Sets the intent without calling the received handler; Deliver does the reverse.
  void Open(NotificationIntent intent) { lastIntent_ = std::move(intent); }
  void Deliver(const NotificationIntent& intent) const {
    // Runs the handler inside this call; with none set the notification is dropped, not queued.
    if (received_) received_(intent);
  }
  // These accessors return references to the live lists, so later calls show through them.
  [[nodiscard]] const std::vector<NotificationChannel>& channels() const { return channels_; }
  [[nodiscard]] const std::vector<Sent>& scheduled() const { return scheduled_; }
  [[nodiscard]] const std::vector<std::int32_t>& cancelledDisplayed() const { return cancelledDisplayed_; }

 private:
  std::vector<NotificationChannel> channels_;
  std::vector<Sent> scheduled_;
  std::vector<std::int32_t> cancelledDisplayed_;
  std::optional<NotificationIntent> lastIntent_;
  std::function<void(const NotificationIntent&)> received_;
};

}  // namespace platform::push
