#pragma once

#include <optional>

#include "analytics/telemetry/i_telemetry_proxy.h"
#include "analytics/telemetry/metric_collector.h"
#include "analytics/telemetry/resume_time_helper.h"

namespace Calmorren::Telemetry {

// The time from a resume to the end of its first frame, five times a run.
// A return from a full-screen ad is no resume, nor is one whose focus loss
// came more than a second apart from its pause.
class ResumeTimeCollector final : public MetricCollector {
 public:
  ResumeTimeCollector(std::shared_ptr<IMetricReporter> reporter, TelemetryLogger logger,
                      std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper,
                      std::shared_ptr<ITelemetryAdsHelper> adsHelper);

 protected:
  void SetEnabled(bool enable) override;

 private:
  void OnApplicationFocusEvent(bool focus);
  void OnApplicationPauseEvent(bool pause);
  bool ConsumeWasMaxPauseUnfocusEventsGapExceeded();
  engine::Task<> MeasureFirstRenderTimeAsync();

  std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper_;
  ResumeTimeHelper resumeTimeHelper_;
  std::shared_ptr<ITelemetryAdsHelper> adsHelper_;
  bool isEnabled_ = false;
  std::int32_t reportsCounter_ = 0;
  bool isAdBeingShown_ = false;
  std::optional<YieldInstruction> waitForEndOfFrame_;
  // Seconds on the frame loop's clock.
  std::optional<double> unfocusDetectionTime_;
  std::optional<double> pauseDetectionTime_;
  engine::Subscription pause_;
  engine::Subscription focus_;
  engine::Subscription adWasShown_;
  engine::Subscription adWillBeShown_;
};

}  // namespace Calmorren::Telemetry
