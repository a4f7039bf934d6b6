#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/api/analytics_plugins.h"
#include "backend/api/i_session_info_provider.h"

namespace Calmorren::Sessions {

// Data "session_number": the running session's id. It does not own the
// sessions, which send their events through the hub that owns it.
class SessionNumberDecorator final : public Analytics::IAnalyticsDecorator {
 public:
  explicit SessionNumberDecorator(std::weak_ptr<ISessionInfoProvider> sessions) : sessions_(std::move(sessions)) {}
  void DecorateEvent(Analytics::AnalyticsEvent& analyticsEvent) override {
    if (const auto sessions = sessions_.lock()) analyticsEvent.Data.Add("session_number", sessions->SessionId());
  }

 private:
  std::weak_ptr<ISessionInfoProvider> sessions_;
};

// Remembers the screen of the last "Screen_Shown" and stamps it on the
// session-state events as their Data "screen_name".
class LastShownScreenDecorator final : public Analytics::IAnalyticsDecorator {
 public:
  void DecorateEvent(Analytics::AnalyticsEvent& analyticsEvent) override;
  [[nodiscard]] const std::optional<std::string>& LastShownScreenName() const { return lastShownScreenName_; }

 private:
  std::optional<std::string> lastShownScreenName_ = "App_Start";
};

}  // namespace Calmorren::Sessions
