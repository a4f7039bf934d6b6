#pragma once

#include <memory>

#include "backend/sessions/session_service.h"
#include "foundation/lifecycle/host_composer.h"

namespace Calmorren::Sessions {

// Builds the session service over "AppInfo/SessionInfoData.json" and puts
// the session-number and last-shown-screen decorators on the hub's "Global"
// events; Initialize starts or resumes the session.
class SessionComposer final : public Host::Builder::IHostComposer {
 public:
  static constexpr const char* kDataPath = "AppInfo/SessionInfoData.json";

  SessionComposer(std::shared_ptr<AppLifecycle::ILifecycleEvents> lifecycleEvents,
                  std::shared_ptr<Analytics::IAnalytics> analytics,
                  std::shared_ptr<DateTimeProvider::IDateTimeProvider> dateTimeProvider);

  void Initialize() override { sessionService_->Initialize(); }

  [[nodiscard]] const std::shared_ptr<SessionService>& SessionService() const { return sessionService_; }
  [[nodiscard]] std::shared_ptr<ISessionInfoProvider> SessionInfoProvider() const { return sessionService_; }

 private:
  std::shared_ptr<Sessions::SessionService> sessionService_;
};

}  // namespace Calmorren::Sessions
