/*
 * Reads app, network and proxy state while the event is being decorated, so the values describe
 * that moment rather than a later delivery.
 */
#include "analytics/analytics_tracker_decorator.h"

#include "analytics/utc_text.h"
#include "engine/net/network_reachability.h"
#include "engine/runtime/application.h"

namespace Calmorren::Analytics {

void AnalyticsTrackerDecorator::DecorateEvent(AnalyticsEvent& analyticsEvent) {
  analyticsEvent.Data.Add("app_version", engine::Application::Version());
  analyticsEvent.Data.Add("created_at", ToRoundTripUtcText(_proxy->GetDateTimeNowUtc()));
  analyticsEvent.Data.Add("offline",
                          engine::Network::InternetReachability() == engine::NetworkReachability::NotReachable);
  // Without session information the key is left out, not added as null.
  if (const auto session = _proxy->GetSessionInfo()) analyticsEvent.Data.Add("session_number", session->SessionNumber);
}

}  // namespace Calmorren::Analytics
