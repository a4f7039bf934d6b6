#include "analytics/telemetry/fps_collector.h"

#include <algorithm>

#include "analytics/telemetry/collectors_config.h"
#include "analytics/telemetry/target_frame_rate_helper.h"
#include "engine/async/awaitables.h"
#include "engine/runtime/player_loop.h"

namespace Calmorren::Telemetry {

namespace Config = CollectorsConfig::FPS;

FPSCollector::FPSCollector(std::shared_ptr<IMetricReporter> reporter, TelemetryLogger logger,
                           std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper)
    : FrameCollector(std::move(reporter), std::move(logger), {Metric::FrameStability, Metric::FrameAverage},
                     std::move(appLifecycleHelper)) {}

void FPSCollector::SetEnabled(bool enable) {
  if (enable) RetrieveTargetFrameRate().Forget();
  ListenToFrames(enable);
}

engine::Task<> FPSCollector::RetrieveTargetFrameRate() {
  const auto destroyed = Destroyed();
  for (int waits = 0;
       engine::PlayerLoop::Current().time().target_frame_rate() == -1 && waits < kMaxTargetFrameRateWaits; ++waits) {
    co_await engine::Delay(kTargetFrameRateWaitSeconds, engine::DelayType::Unscaled);
    if (destroyed.IsCancellationRequested()) co_return;
  }
  SetTargetFrameRateThresholds(TargetFrameRateHelper::GetActualTargetFrameRate());
}

void FPSCollector::SetTargetFrameRateThresholds(std::int32_t target) {
  targetFPS_ = target;
  lowFPSThreshold_ = std::min(target, Config::DefaultFPSThreshold);
}

void FPSCollector::OnUpdate(float deltaTime) {
  if (targetFPS_ <= 0) return;
  SampleFrameStability(deltaTime);
  HandleReporting(deltaTime);
}

void FPSCollector::SampleFrameStability(float deltaTime) {
  ++framesInSample_;
  millisecsInSample_ += deltaTime;
  sampleDuration_ += deltaTime;
  if (sampleDuration_ < Config::FrameSampleIntervalInSeconds) return;
  const float rate = static_cast<float>(framesInSample_) / millisecsInSample_;
  ++totalSamplesCounter_;
  aggregatedFPS_ += rate;
  if (rate < static_cast<float>(lowFPSThreshold_)) ++lowSamplesCounter_;
  framesInSample_ = 0;
  millisecsInSample_ = 0;
  // The overshoot starts the next sample's clock, not its rate.
  sampleDuration_ -= Config::FrameSampleIntervalInSeconds;
}

void FPSCollector::HandleReporting(float deltaTime) {
  elapsedReportTime_ += deltaTime;
  if (elapsedReportTime_ < Config::ReportingIntervalInSeconds) return;
  SendReport(lowSamplesCounter_, aggregatedFPS_, totalSamplesCounter_);
  aggregatedFPS_ = 0;
  lowSamplesCounter_ = 0;
  totalSamplesCounter_ = 0;
  elapsedReportTime_ -= Config::ReportingIntervalInSeconds;
}

void FPSCollector::SendReport(std::int32_t lowSamples, float aggregated, std::int32_t totalSamples) {
  if (totalSamples == 0) {
    Write(Logger().Warning(), "No frame data collected during the report period.");
    return;
  }
  const float average = aggregated / static_cast<float>(totalSamples);
  if (average > 3.0f * static_cast<float>(targetFPS_)) {
    Write(Logger().Warning(), "Discarding unrealistic data");
    return;
  }
  ReportEvent(Metric::FrameStability, static_cast<float>(lowSamples) * 100.0f / static_cast<float>(totalSamples));
  ReportEvent(Metric::FrameAverage, average);
  if (++reportsCounter_ >= Config::ReportsToBeSent) SetEnabled(false);
}

}  // namespace Calmorren::Telemetry
