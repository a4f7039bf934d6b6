#pragma once

#include <memory>

#include "analytics/analytics_sink_core.h"
#include "analytics/api/analytics_plugins.h"

namespace Calmorren::Analytics {

// The backend sink: hands every event to its delivery core and returns at
// once. Sinks made from one core share its queue and send loop.
class CalmorrenAnalyticsSink final : public IAnalyticsSink {
 public:
  CalmorrenAnalyticsSink(std::shared_ptr<Logging::ILogger<>> logger, std::shared_ptr<IAnalyticsProxy> proxy);
  // Uses the default factory's "KVRSDK" "Analytics" logger.
  explicit CalmorrenAnalyticsSink(std::shared_ptr<IAnalyticsProxy> proxy);
  explicit CalmorrenAnalyticsSink(std::shared_ptr<AnalyticsSinkCore> core) : _core(std::move(core)) {}

  void Initialize() override { _core->Initialize(); }
  void SendEvent(AnalyticsEvent& analyticsEvent) override;

  [[nodiscard]] const std::shared_ptr<AnalyticsSinkCore>& Core() const { return _core; }

 private:
  std::shared_ptr<AnalyticsSinkCore> _core;
};

}  // namespace Calmorren::Analytics
