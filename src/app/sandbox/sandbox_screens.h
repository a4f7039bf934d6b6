#pragma once

#include <memory>
#include <string>

#include "analytics/api/i_meta_data_analytics.h"
#include "device/api/i_notification_tip.h"
#include "engine/runtime/object_ref.h"

namespace engine {
class GameObject;
}

namespace sandbox {

// The notification tip until the game's popups exist: a banner at the top
// of the screen, gone after its duration of unscaled time.
class SandboxNotificationTip final : public device::INotificationTip {
 public:
  SandboxNotificationTip() = default;
  SandboxNotificationTip(const SandboxNotificationTip&) = delete;
  SandboxNotificationTip& operator=(const SandboxNotificationTip&) = delete;
  ~SandboxNotificationTip() override;

  void ShowAdFailure(bool wasShown, float duration) override;

  // The banner while it shows, else null.
  [[nodiscard]] engine::GameObject* Banner() const { return banner_.get(); }

 private:
  engine::ObjectRef<engine::GameObject> banner_;
};

// The analytics metadata until the analytics subsystem exists: it only
// keeps the screen name.
class SandboxMetaDataAnalytics final : public analytics::IMetaDataAnalytics {
 public:
  [[nodiscard]] const std::string& ScreenName() const override { return screenName_; }
  void SetScreenName(std::string screenName) override { screenName_ = std::move(screenName); }

 private:
  std::string screenName_;
};

}  // namespace sandbox
