/*
 * Passes thermal changes from the listener's callback to the frame loop through two atomics, the
 * last state and a report status. The callback stores the state and marks it pending; OnUpdate
 * looks at the mark at each check interval and sends the state if there is something new. Several
 * changes within one interval therefore give one report, with the latest state.
 */
#include "analytics/telemetry/thermal_state_collector.h"

#include <string>

#include "analytics/telemetry/collectors_config.h"

namespace Calmorren::Telemetry {

std::string_view ThermalStateName(ThermalState state) {
  switch (state) {
    case ThermalState::Nominal: return "Nominal";
    case ThermalState::Fair: return "Fair";
    case ThermalState::Serious: return "Serious";
    case ThermalState::Critical: return "Critical";
    case ThermalState::Unknown: break;
  }
  return "Unknown";
}

ThermalState ParseThermalState(std::int32_t status) {
  switch (status) {
    case 0: return ThermalState::Nominal;
    case 1: return ThermalState::Fair;
    case 2: return ThermalState::Serious;
    // These three statuses share one state, so a move from 3 to 4 is no change to the collector
    // and causes no report.
    case 3:
    case 4:
    case 5: return ThermalState::Critical;
    default: return ThermalState::Unknown;
  }
}

ThermalStateCollector::ThermalStateCollector(std::shared_ptr<IMetricReporter> reporter, TelemetryLogger logger,
                                             std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper)
    : FrameCollector(std::move(reporter), std::move(logger), {Metric::ThermalState}, std::move(appLifecycleHelper)) {}

void ThermalStateCollector::SetEnabled(bool enable) {
  // Repeating the current setting does nothing, which keeps the listener and the frame
  // subscription from being set up twice.
  if (enable == isEnabled_) return;
  if (enable) {
    // Subscribing before the helper is enabled lets a status raised during enabling be caught.
    changed_ = thermalStateHelper_.SubscribeToChanges([this](std::int32_t status) { OnThermalStateChanged(status); });
    ListenToFrames(true);
  } else {
    changed_.Reset();
    ListenToFrames(false);
  }
  thermalStateHelper_.SetEnabled(enable);
  isEnabled_ = enable;
}

void ThermalStateCollector::OnThermalStateChanged(std::int32_t status) {
  const ThermalState state = ParseThermalState(status);
  // The exchange stores the new state and yields the old one in a single step. The state is
  // written before the mark, so a frame that sees Pending also reads this state or a newer one.
  if (lastThermalState_.exchange(state) != state) reportStatus_ = ReportStatus::Pending;
}

void ThermalStateCollector::OnUpdate(float deltaTime) {
  elapsedCheckTime_ += deltaTime;
  if (elapsedCheckTime_ < CollectorsConfig::ThermalState::CheckIntervalInSeconds) return;
  elapsedCheckTime_ = 0;
  ReportStatus pending = ReportStatus::Pending;
  // Only Pending turns into Sent. A change that arrives after this step sets Pending again and is
  // picked up at the next check instead of being lost.
  if (!reportStatus_.compare_exchange_strong(pending, ReportStatus::Sent)) return;
  ReportEvent(Metric::ThermalState, std::string(ThermalStateName(lastThermalState_.load())));
}

}  // namespace Calmorren::Telemetry
