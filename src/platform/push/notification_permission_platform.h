#pragma once

#include <cstdint>
#include <optional>

namespace platform::push {

// The local-notifications package's permission side. States: 0 not
// requested, 1 allowed, 2 denied, 3 denied with no further asking,
// 4 request pending, 5 blocked for the app.
class NotificationPermissionPlatform {
 public:
  virtual ~NotificationPermissionPlatform() = default;
  [[nodiscard]] virtual std::int32_t PermissionToPost() const = 0;
  virtual void StartPermissionRequest() = 0;
  [[nodiscard]] virtual std::int32_t PermissionRequestState() const = 0;
};

// The desktop's: the system's answer is set here (launch argument
// --notification-permission=<state>, default 1); a request stays pending
// for `pendingFrames` reads, then takes the system's answer.
class DesktopNotificationPermission final : public NotificationPermissionPlatform {
 public:
  DesktopNotificationPermission();
  explicit DesktopNotificationPermission(std::int32_t systemState) : systemState_(systemState) {}

  [[nodiscard]] std::int32_t PermissionToPost() const override { return systemState_; }
  void StartPermissionRequest() override;
  [[nodiscard]] std::int32_t PermissionRequestState() const override;

  // What the user answers (or set in the system settings).
  void SetSystemState(std::int32_t state) { systemState_ = state; }
  void SetPendingReads(int reads) { pendingReads_ = reads; }
  [[nodiscard]] int requests() const { return requests_; }

 private:
  std::int32_t systemState_ = 1;
  int pendingReads_ = 2;
  mutable int readsLeft_ = 0;
  int requests_ = 0;
};

}  // namespace platform::push
