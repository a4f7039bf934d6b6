/*
 * Wires the session service to its stored record and registers the decorators that add session
 * data to analytics events.
 */
#include "backend/sessions/session_composer.h"

#include "backend/sessions/session_decorators.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::Sessions {

SessionComposer::SessionComposer(std::shared_ptr<AppLifecycle::ILifecycleEvents> lifecycleEvents,
                                 std::shared_ptr<Analytics::IAnalytics> analytics,
                                 std::shared_ptr<DateTimeProvider::IDateTimeProvider> dateTimeProvider)
    : sessionService_(std::make_shared<Sessions::SessionService>(
          std::make_shared<Data::PersistentDataSource<SessionInfoData>>(kDataPath, SessionInfoData{}),
          std::move(dateTimeProvider), std::move(lifecycleEvents), analytics)) {
  // The service keeps a shared pointer to analytics, so a decorator that owned the service would
  // close a ring of owners; the weak pointer avoids that.
  analytics->AddDecorators(
      {std::make_shared<SessionNumberDecorator>(std::weak_ptr<ISessionInfoProvider>(sessionService_)),
       std::make_shared<LastShownScreenDecorator>()},
      {"Global"});
}

}  // namespace Calmorren::Sessions
