#pragma once

#include <memory>

#include "analytics/api/i_telemetry.h"
#include "analytics/telemetry/i_metric_collector.h"
#include "analytics/telemetry/i_metric_reporter.h"
#include "analytics/telemetry/i_telemetry_proxy.h"

namespace Calmorren::Telemetry {

// Opt-in per run: active only while the remote record is enabled, the
// device passes the low-end rule (unless low-end devices are allowed) and
// the run's one random draw is not above the activation rate.
class Telemetry final : public ITelemetry {
 public:
  // `activationRateValue` is the run's draw, uniform in [0, 1].
  Telemetry(const ITelemetryProxy& proxy, std::shared_ptr<ICollectorsRegistry> collectorsRegistry,
            std::shared_ptr<IReportersRegistry> reportersRegistry, float activationRateValue, bool isLowEndDevice);

  void Initialize() override;
  void StartTrace(const std::string& traceName) override;
  void StopTrace(const std::string& traceName) override;
  void SetAttribute(const std::string& traceName, const std::string& attribute, const std::string& value) override;
  void SetMetric(const std::string& traceName, const std::string& metric, std::int64_t value) override;
  void NotifyGameIsPlayable() override;

  [[nodiscard]] bool initialized() const { return initialized_; }

 private:
  void OnConfigUpdated(const TelemetryConfigPtr& config);
  [[nodiscard]] bool ShouldEnableTelemetry(const TelemetryConfigPtr& config) const;
  // Logs and answers false before Initialize.
  [[nodiscard]] bool CheckInitialized(const char* operation) const;

  std::shared_ptr<ITelemetryRemoteConfig> remoteConfig_;
  std::shared_ptr<ICollectorsRegistry> collectorsRegistry_;
  std::shared_ptr<IReportersRegistry> reportersRegistry_;
  TelemetryLogger logger_;
  float activationRateValue_;
  bool isLowEndDevice_;
  bool initialized_ = false;
  engine::Subscription configUpdated_;
};

}  // namespace Calmorren::Telemetry
