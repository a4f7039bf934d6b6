#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/android/java_class.h"

namespace platform::push {

// Desktop stand-in for the maker's
// "com.calmorren.pushnotifications.NotificationManager": "getInstance"
// gives a handle passed first to "onApplicationFocus"(bool),
// "requestToken"() and "getLastNotificationIntent"(). Token answers reach
// "NotificationManagerCallbacksBehaviour" on the next frame: first the
// scripted failures, then the token (--push-token=<text>, default a fixed
// desktop token).
class DesktopNotificationManager final : public engine::android::JavaClass {
 public:
  static constexpr const char* kClassName = "com.calmorren.pushnotifications.NotificationManager";
  static constexpr const char* kCallbackObject = "NotificationManagerCallbacksBehaviour";

  DesktopNotificationManager();  // token from the launch arguments
  explicit DesktopNotificationManager(std::optional<std::string> token);

  // The next `count` token requests fail.
  void FailNextTokenRequests(int count) { failuresLeft_ = count; }
  // The intent of the notification that opened the app (JSON), or none.
  void SetLastNotificationIntent(std::optional<std::string> json) { lastIntent_ = std::move(json); }
  // A remote message arriving while the app runs.
  void DeliverMessage(const std::string& json) const;

  // The game time of each "requestToken" call.
  [[nodiscard]] const std::vector<double>& tokenRequestTimes() const { return tokenRequestTimes_; }
  [[nodiscard]] const std::vector<bool>& focusCalls() const { return focusCalls_; }

 private:
  std::optional<std::string> token_;
  int failuresLeft_ = 0;
  std::optional<std::string> lastIntent_;
  std::vector<double> tokenRequestTimes_;
  std::vector<bool> focusCalls_;
};

// Desktop stand-in for "com.calmorren.pushnotifications.NotificationSettings":
// "open"() counts the times the settings screen was opened.
class DesktopNotificationSettings final : public engine::android::JavaClass {
 public:
  static constexpr const char* kClassName = "com.calmorren.pushnotifications.NotificationSettings";

  DesktopNotificationSettings();
  [[nodiscard]] int opened() const { return opened_; }

 private:
  int opened_ = 0;
};

}  // namespace platform::push
