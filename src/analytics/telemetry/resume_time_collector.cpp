/*
 * Reports how long the game takes to reach the end of its first frame after a resume. Pause and
 * focus events record when the app went away, and the return from a pause starts
 * MeasureFirstRenderTimeAsync unless an ad was being shown or the two recorded times lie too far
 * apart. After Config::ReportsToBeSent reports the collector turns itself off.
 */
#include "analytics/telemetry/resume_time_collector.h"

#include <cmath>

#include "analytics/telemetry/collectors_config.h"
#include "engine/async/awaitables.h"
#include "engine/runtime/player_loop.h"

namespace Calmorren::Telemetry {
namespace {

namespace Config = CollectorsConfig::ResumeTime;

double Now() { return engine::PlayerLoop::Current().clock().Seconds(); }

}  // namespace

ResumeTimeCollector::ResumeTimeCollector(std::shared_ptr<IMetricReporter> reporter, TelemetryLogger logger,
                                         std::shared_ptr<ITelemetryLifecycleHelper> appLifecycleHelper,
                                         std::shared_ptr<ITelemetryAdsHelper> adsHelper)
    : MetricCollector(std::move(reporter), std::move(logger), {Metric::ResumeTime}),
      appLifecycleHelper_(std::move(appLifecycleHelper)),
      adsHelper_(std::move(adsHelper)) {}

void ResumeTimeCollector::SetEnabled(bool enable) {
  if (enable == isEnabled_) return;
  // The counter is not reset on disabling, so once the limit is reached a further enable falls
  // into the else branch and the collector stays off.
  if (enable && reportsCounter_ < Config::ReportsToBeSent) {
    waitForEndOfFrame_ = YieldInstruction([] { return engine::EndOfFrame(); });
    pause_ = appLifecycleHelper_->ApplicationPause().Subscribe([this](bool pause) { OnApplicationPauseEvent(pause); });
    focus_ = appLifecycleHelper_->ApplicationFocus().Subscribe([this](bool focus) { OnApplicationFocusEvent(focus); });
    adWasShown_ = adsHelper_->AdWasShown().Subscribe([this] { isAdBeingShown_ = false; });
    adWillBeShown_ = adsHelper_->AdWillBeShown().Subscribe([this] { isAdBeingShown_ = true; });
    resumeTimeHelper_.SetEnabled(true);
    isEnabled_ = true;
  } else {
    waitForEndOfFrame_.reset();
    pause_.Reset();
    focus_.Reset();
    adWasShown_.Reset();
    adWillBeShown_.Reset();
    resumeTimeHelper_.SetEnabled(false);
    isEnabled_ = false;
  }
}

void ResumeTimeCollector::OnApplicationFocusEvent(bool focus) {
  if (!focus) unfocusDetectionTime_ = Now();
}

void ResumeTimeCollector::OnApplicationPauseEvent(bool pause) {
  if (pause) {
    pauseDetectionTime_ = Now();
    return;
  }
  if (isAdBeingShown_) {
    // The flag is used up here, so one ad excuses one resume even when AdWasShown has not come
    // yet.
    isAdBeingShown_ = false;
    return;
  }
  if (!ConsumeWasMaxPauseUnfocusEventsGapExceeded()) MeasureFirstRenderTimeAsync().Forget();
}

bool ResumeTimeCollector::ConsumeWasMaxPauseUnfocusEventsGapExceeded() {
  // Either event may come first, hence the absolute value: a pause at 10.0 and an unfocus at 9.8
  // are 0.2 seconds apart. With one of the times missing the gap counts as not exceeded.
  const bool exceeded =
      pauseDetectionTime_ && unfocusDetectionTime_ &&
      std::abs(*pauseDetectionTime_ - *unfocusDetectionTime_) > Config::MaxPauseUnfocusEventGapInSeconds;
  // Cleared on both outcomes, so the next resume is not judged by the times of this one.
  pauseDetectionTime_.reset();
  unfocusDetectionTime_.reset();
  return exceeded;
}

engine::Task<> ResumeTimeCollector::MeasureFirstRenderTimeAsync() {
  // Empty while the collector is disabled, so there is nothing to wait on.
  if (!waitForEndOfFrame_) co_return;
  const auto destroyed = Destroyed();
  co_await appLifecycleHelper_->AsyncYieldInstruction(*waitForEndOfFrame_);
  // The collector may have been destroyed during the wait, so the local token is checked before
  // any member is used.
  if (destroyed.IsCancellationRequested()) co_return;
  const std::int32_t milliseconds = resumeTimeHelper_.GetMillisecondsSinceResumeAttempt();
  // A negative time is neither reported nor counted towards the limit.
  if (milliseconds < 0) co_return;
  ReportEvent(Metric::ResumeTime, static_cast<float>(milliseconds));
  ReportTrace(Metric::ResumeTime, milliseconds);
  if (++reportsCounter_ >= Config::ReportsToBeSent) SetEnabled(false);
}

}  // namespace Calmorren::Telemetry
