/*
 * Drives the resume-time collector through simulated focus and pause changes and checks which
 * returns are reported, and with what duration. The fixture moves the frame loop, which the clock
 * follows, and raises the matching lifecycle events, which the collector hears; the two must be
 * kept in step. Reports travel from the collector through the registry to the recording analytics
 * and trace doubles.
 */
#include "analytics/telemetry/resume_time_collector.h"

#include <gtest/gtest.h>

#include "analytics/telemetry/analytics_event_reporter.h"
#include "analytics/telemetry/reporters_registry.h"
#include "analytics/telemetry/telemetry_test_fixture.h"
#include "platform/telemetry/desktop_telemetry_plug_ins.h"

namespace Calmorren::Telemetry::testing {
namespace {

// In seconds: one frame is 20 ms.
constexpr double kFrame = 0.02;

// The collector over the real reporters and the desktop resume clock, which
// restarts when the loop resumes; the lifecycle events are the test's.
class ResumeCollectorTest : public TelemetryTest {
 protected:
  // The registry is enabled first, since it drops events while disabled; this also puts "enable"
  // at the head of the recorded trace calls.
  ResumeCollectorTest() {
    registry_->SetEnabled(true);
    collector_.Setup(std::vector<Metric>{Metric::ResumeTime});
  }

  void LoseFocus() {
    loop_.SetFocused(false);
    lifecycle_->focus.Raise(false);
  }
  void Pause() {
    loop_.SetPaused(true);
    lifecycle_->pause.Raise(true);
  }
  // Away for `seconds`, then back; the first frame after takes one frame.
  void Resume(double awaySeconds) {
    // The time away passes while the loop is still paused, so it must not show up in the measured
    // resume.
    loop_.manual_clock()->Advance(awaySeconds);
    // The loop resumes before the events are raised, so the clock has restarted by the time the
    // collector hears of the return.
    loop_.SetPaused(false);
    loop_.SetFocused(true);
    lifecycle_->pause.Raise(false);
    lifecycle_->focus.Raise(true);
    loop_.StepFrame(kFrame);
  }
  // `gap` is the time between losing focus and the pause, in seconds; at 0 the two belong to the
  // same departure.
  void AwayAndBack(double gap = 0.0) {
    LoseFocus();
    loop_.manual_clock()->Advance(gap);
    Pause();
    Resume(5.0);
  }

  // Declared before the collector, so the clock class exists when the constructor calls Setup and
  // is removed after the collector is destroyed.
  engine::android::ScopedJavaClass resumeClock_{platform::telemetry::MakeDesktopResumeTime()};
  std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<RecordingTraceReporter> trace_ = std::make_shared<RecordingTraceReporter>();
  std::shared_ptr<ReportersRegistry> registry_ = std::make_shared<ReportersRegistry>(
      trace_, std::make_shared<AnalyticsEventReporter>(analytics_, logger_), logger_);
  std::shared_ptr<FakeLifecycle> lifecycle_ = std::make_shared<FakeLifecycle>();
  std::shared_ptr<FakeAds> ads_ = std::make_shared<FakeAds>();
  ResumeTimeCollector collector_{registry_, logger_, lifecycle_, ads_};
};

TEST_F(ResumeCollectorTest, AResumeIsMeasuredToTheEndOfItsFirstFrame) {
  AwayAndBack();
  ASSERT_EQ(analytics_->Names(), std::vector<std::string>{"Telemetry_Game_Resume_Time"});
  // 0.02 s is reported as about 20 ms; the 5 s spent away are not part of it.
  EXPECT_NEAR(analytics_->events[0].value, kFrame * 1000, 1.0);
  EXPECT_EQ(trace_->calls, (std::vector<std::string>{"enable", "start [KVR] Game Resume Time"}));
  // The trace lasts the reported 20 ms or so, which two more frames, 40 ms, are sure to cover.
  loop_.StepFrames(2, kFrame);
  EXPECT_EQ(trace_->calls.back(), "stop [KVR] Game Resume Time");
}

TEST_F(ResumeCollectorTest, ReturnFromAFullScreenAdIsNoResume) {
  ads_->willBeShown.Raise();
  AwayAndBack();
  // Raised after the return, as the end of the ad; from then on a resume counts again.
  ads_->wasShown.Raise();
  EXPECT_TRUE(analytics_->events.empty());
  // The next resume is measured again.
  AwayAndBack();
  EXPECT_EQ(analytics_->events.size(), 1u);
}

TEST_F(ResumeCollectorTest, FocusLostLongBeforeThePauseIsNoResume) {
  // A gap of 3 s is refused and one of 0.5 s accepted, so the limit lies between them.
  AwayAndBack(3.0);
  EXPECT_TRUE(analytics_->events.empty());
  AwayAndBack(0.5);
  EXPECT_EQ(analytics_->events.size(), 1u);
}

TEST_F(ResumeCollectorTest, FifthReportSwitchesItOff) {
  for (int i = 0; i < 7; ++i) AwayAndBack();
  EXPECT_EQ(analytics_->events.size(), 5u);
  // Setting up again does not reset the count: the collector stays off after its fifth report.
  collector_.Setup(std::vector<Metric>{Metric::ResumeTime});
  AwayAndBack();
  EXPECT_EQ(analytics_->events.size(), 5u);
}

TEST_F(ResumeCollectorTest, WithoutTheClockNothingIsReportedAndSetupFails) {
  engine::android::ScopedJavaClass missing(std::make_shared<engine::android::JavaClass>("unrelated.Class"));
  // The fixture's own collector listens to the same lifecycle, so this one gets a separate
  // reporter to tell its reports apart.
  auto reporter = std::make_shared<RecordingReporter>();
  ResumeTimeCollector collector(reporter, logger_, lifecycle_, ads_);
  {
    const engine::android::ScopedJavaClass none(std::make_shared<engine::android::JavaClass>(
        platform::telemetry::kResumeTimeClass));  // a class without its constructor
    EXPECT_THROW(collector.Setup(std::vector<Metric>{Metric::ResumeTime}), std::exception);
  }
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] ResumeTime initialization error: "));
  EXPECT_TRUE(log_.Contains("[KVRSDK][Telemetry] ResumeTime retrieving native methods error: "));
  AwayAndBack();
  EXPECT_TRUE(reporter->reports.empty());
}

}  // namespace
}  // namespace Calmorren::Telemetry::testing
