#pragma once

#include "analytics/telemetry/i_telemetry_proxy.h"
#include "analytics/telemetry/metric_collector.h"

namespace Calmorren::Telemetry {

// Frame-rate stability (the share of 0.1-s samples below the threshold) and
// the average rate, reported every 60 s of running frames, six times a run.
class FPSCollector final : public FrameCollector {
 public:
  static constexpr int kMaxTargetFrameRateWaits = 15;
  static constexpr double kTargetFrameRateWaitSeconds = 0.2;

  FPSCollector(std::shared_ptr<IMetricReporter> reporter, TelemetryLogger logger,
               std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper);

  // 0 until the target frame rate is known.
  [[nodiscard]] std::int32_t targetFPS() const { return targetFPS_; }
  [[nodiscard]] std::int32_t lowFPSThreshold() const { return lowFPSThreshold_; }

 protected:
  void SetEnabled(bool enable) override;
  void OnUpdate(float deltaTime) override;

 private:
  engine::Task<> RetrieveTargetFrameRate();
  void SetTargetFrameRateThresholds(std::int32_t target);
  void SampleFrameStability(float deltaTime);
  void HandleReporting(float deltaTime);
  void SendReport(std::int32_t lowSamples, float aggregated, std::int32_t totalSamples);

  std::int32_t lowFPSThreshold_ = 0;
  std::int32_t lowSamplesCounter_ = 0;
  std::int32_t framesInSample_ = 0;
  std::int32_t totalSamplesCounter_ = 0;
  // Seconds, despite the name.
  float millisecsInSample_ = 0;
  float sampleDuration_ = 0;
  std::int32_t targetFPS_ = 0;
  std::int32_t reportsCounter_ = 0;
  float aggregatedFPS_ = 0;
  float elapsedReportTime_ = 0;
};

}  // namespace Calmorren::Telemetry
