/*
 * Feeds the FPS collector frames of chosen lengths and checks the two figures it reports each
 * minute: the share of slow samples and the average rate. Frame times arrive through the fake
 * lifecycle, while the target rate comes from the engine loop and the screen, so both have to be
 * set before Setup reads them. Setup also decides which metrics go out and whether the collector
 * listens to updates at all.
 */
#include <gtest/gtest.h>

#include "analytics/telemetry/fps_collector.h"
#include "analytics/telemetry/telemetry_test_fixture.h"
#include "engine/ui/screen.h"

namespace Calmorren::Telemetry::testing {
namespace {

// 1 / 0.0167 is about 59.9 fps, a little under the target of 60 but well above the slow limit of
// 45.
constexpr float kFrame60 = 0.0167f;
const std::vector<Metric> kBoth{Metric::FrameStability, Metric::FrameAverage};

class FrameRateCollectorTest : public TelemetryTest {
 protected:
  // collector_ is already built when this body runs, so the target cannot have been taken in its
  // constructor; Setup picks it up.
  FrameRateCollectorTest() { loop_.time().set_target_frame_rate(60); }

  void Enable() { collector_.Setup(kBoth); }

  std::shared_ptr<RecordingReporter> reporter_ = std::make_shared<RecordingReporter>();
  std::shared_ptr<FakeLifecycle> lifecycle_ = std::make_shared<FakeLifecycle>();
  FPSCollector collector_{reporter_, logger_, lifecycle_};
};

TEST_F(FrameRateCollectorTest, SteadySixtyGivesFullStabilityAndAverageAfterAMinute) {
  Enable();
  lifecycle_->Run(59.9f, kFrame60);
  EXPECT_TRUE(reporter_->reports.empty());
  lifecycle_->Run(0.2f, kFrame60);
  // The figure is the percentage of slow samples, so a perfectly steady minute gives 0, not 100.
  EXPECT_EQ(reporter_->Floats(Metric::FrameStability), std::vector<float>{0.0f});
  ASSERT_EQ(reporter_->Floats(Metric::FrameAverage).size(), 1u);
  EXPECT_NEAR(reporter_->Floats(Metric::FrameAverage)[0], 1.0f / kFrame60, 0.5f);
  // Stability first, then the average.
  EXPECT_EQ(reporter_->reports[0].metric, Metric::FrameStability);
}

TEST_F(FrameRateCollectorTest, SlowSamplesCountAgainstTheThreshold) {
  Enable();
  // Half of each second at 60 fps, half at 30 fps (below the 45 threshold).
  for (int second = 0; second < 61; ++second) {
    lifecycle_->Run(0.5f, kFrame60);
    lifecycle_->Run(0.5f, 1.0f / 30.0f);
  }
  ASSERT_EQ(reporter_->Floats(Metric::FrameStability).size(), 1u);
  // Each second holds 30 quick and 15 slow frames. Counted by frame the slow share would be 33, so
  // about 50 shows that samples are weighted by time.
  EXPECT_NEAR(reporter_->Floats(Metric::FrameStability)[0], 50.0f, 5.0f);
  EXPECT_NEAR(reporter_->Floats(Metric::FrameAverage)[0], 45.0f, 3.0f);
}

TEST_F(FrameRateCollectorTest, TargetAndThresholdFollowTheScreen) {
  struct Case {
    int target;
    std::uint32_t refresh;
    int expectedTarget;
    int expectedThreshold;
  };
  // 90 Hz cannot show 60 evenly, so the target drops to 45, and 144 Hz gives 48. In these cases
  // the threshold is 45 or the target, whichever is lower.
  for (const auto& c : {Case{60, 60, 60, 45}, Case{60, 90, 45, 45}, Case{30, 60, 30, 30}, Case{60, 144, 48, 45}}) {
    loop_.time().set_target_frame_rate(c.target);
    loop_.Service<engine::Screen>().set_refreshRate({c.refresh, 1});
    FPSCollector collector(reporter_, logger_, lifecycle_);
    collector.Setup(kBoth);
    EXPECT_EQ(collector.targetFPS(), c.expectedTarget) << c.target << "@" << c.refresh;
    EXPECT_EQ(collector.lowFPSThreshold(), c.expectedThreshold) << c.target << "@" << c.refresh;
  }
}

TEST_F(FrameRateCollectorTest, UnsetTargetIsAwaitedThenReadAsThirty) {
  loop_.time().set_target_frame_rate(-1);
  Enable();
  // 0 stands for a target that is not known yet.
  EXPECT_EQ(collector_.targetFPS(), 0);
  // Frames before the target is known are not sampled.
  lifecycle_->Run(61.0f, kFrame60);
  EXPECT_TRUE(reporter_->reports.empty());
  // Fourteen waits leave the target open; the fifteenth gives up and settles on 30.
  loop_.StepFrames(14, FPSCollector::kTargetFrameRateWaitSeconds);
  EXPECT_EQ(collector_.targetFPS(), 0);
  loop_.StepFrames(1, FPSCollector::kTargetFrameRateWaitSeconds);
  EXPECT_EQ(collector_.targetFPS(), 30);
}

TEST_F(FrameRateCollectorTest, SixReportsSwitchItOffAndAnUpdateAllowsOneMore) {
  Enable();
  // The extra second absorbs the rounding of the frame steps, so that the sixth period surely
  // closes.
  lifecycle_->Run(6 * 60.0f + 1.0f, kFrame60);
  EXPECT_EQ(reporter_->Floats(Metric::FrameAverage).size(), 6u);
  lifecycle_->Run(120.0f, kFrame60);
  EXPECT_EQ(reporter_->Floats(Metric::FrameAverage).size(), 6u);
  Enable();
  // Time for three periods, but the renewed Setup grants a single further report: seven in all.
  lifecycle_->Run(180.0f, kFrame60);
  EXPECT_EQ(reporter_->Floats(Metric::FrameAverage).size(), 7u);
}

TEST_F(FrameRateCollectorTest, UnrealisticAveragesAreDiscardedAndNotCounted) {
  Enable();
  // Frames of 1 ms would mean 1000 fps.
  lifecycle_->Run(60.5f, 0.001f);
  EXPECT_TRUE(reporter_->reports.empty());
  EXPECT_TRUE(log_.Contains("Discarding unrealistic data"));
  // The period's counters were reset: the next period reports normally.
  lifecycle_->Run(60.0f, kFrame60);
  EXPECT_EQ(reporter_->Floats(Metric::FrameStability), std::vector<float>{0.0f});
}

TEST_F(FrameRateCollectorTest, EachMetricIsGatedOnItsOwn) {
  collector_.Setup(std::vector<Metric>{Metric::FrameAverage});
  lifecycle_->Run(60.1f, kFrame60);
  EXPECT_TRUE(reporter_->Floats(Metric::FrameStability).empty());
  EXPECT_EQ(reporter_->Floats(Metric::FrameAverage).size(), 1u);
}

TEST_F(FrameRateCollectorTest, NoListLeavesTheStateAsItWas) {
  Enable();
  // A missing list differs from an empty one: it clears the picked metrics but keeps the update
  // handler, which the empty list below removes.
  collector_.Setup(std::nullopt);
  lifecycle_->Run(60.1f, kFrame60);
  // Still subscribed, but no metric is picked any more.
  EXPECT_TRUE(reporter_->reports.empty());
  collector_.Setup(std::vector<Metric>{});
  EXPECT_EQ(lifecycle_->update.HandlerCount(), 0u);
}

}  // namespace
}  // namespace Calmorren::Telemetry::testing
