/*
 * Passes events on to a delivery core held by shared pointer. One constructor builds the core from
 * a logger and a proxy, and the shorter one delegates to it with a default logger. SendEvent
 * forgets the core's task, so callers learn no outcome.
 */
#include "analytics/calmorren_analytics_sink.h"

#include "foundation/logger_factory.h"

namespace Calmorren::Analytics {

CalmorrenAnalyticsSink::CalmorrenAnalyticsSink(std::shared_ptr<Logging::ILogger<>> logger,
                                               std::shared_ptr<IAnalyticsProxy> proxy)
    : _core(std::make_shared<AnalyticsSinkCore>(std::move(logger), std::move(proxy))) {}

CalmorrenAnalyticsSink::CalmorrenAnalyticsSink(std::shared_ptr<IAnalyticsProxy> proxy)
    : CalmorrenAnalyticsSink(Logging::LoggerFactory::Default().GetLogger({"KVRSDK", "Analytics"}), std::move(proxy)) {}

void CalmorrenAnalyticsSink::SendEvent(AnalyticsEvent& analyticsEvent) {
  // Whatever happens while sending stays inside the core.
  _core->SendEvent(analyticsEvent).Forget();
}

}  // namespace Calmorren::Analytics
