#pragma once

#include <atomic>

#include "analytics/telemetry/i_telemetry_proxy.h"
#include "analytics/telemetry/metric_collector.h"
#include "analytics/telemetry/thermal_state_helper.h"

namespace Calmorren::Telemetry {

enum class ThermalState : std::int32_t { Unknown = -1, Nominal = 0, Fair = 1, Serious = 2, Critical = 3 };

std::string_view ThermalStateName(ThermalState state);
// Android's thermal status: 0 Nominal, 1 Fair, 2 Serious, 3 to 5 Critical.
ThermalState ParseThermalState(std::int32_t status);

// The latest thermal state after each change, looked at every 10 s of frames.
class ThermalStateCollector final : public FrameCollector {
 public:
  ThermalStateCollector(std::shared_ptr<IMetricReporter> reporter, TelemetryLogger logger,
                        std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper);

 protected:
  void SetEnabled(bool enable) override;
  void OnUpdate(float deltaTime) override;

 private:
  // May run on the plug-in's thread: it only stores.
  void OnThermalStateChanged(std::int32_t status);

  ThermalStateHelper thermalStateHelper_;
  std::atomic<ReportStatus> reportStatus_ = ReportStatus::Undefined;
  bool isEnabled_ = false;
  float elapsedCheckTime_ = 0;
  std::atomic<ThermalState> lastThermalState_ = ThermalState::Unknown;
  engine::Subscription changed_;
};

}  // namespace Calmorren::Telemetry
