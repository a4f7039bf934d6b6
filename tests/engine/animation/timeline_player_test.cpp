/*
 * Steps a TimelinePlayer through a timeline and checks which signals it raises, on which frame,
 * and how the task from WaitForEnd finishes. The fixture's timeline is 1 s long with markers at
 * 0.2 and 0.5 s, and its bindings add a Raised entry to a list for each signal. Frames are counted
 * from start_, which the fixture's own Play sets before it starts the player. The task completes
 * at the end and is cancelled by Stop or by destroying the player.
 */
#include "engine/animation/timeline_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace engine {
namespace {

// A power of two, so simulated times add up exactly.
constexpr double kStep = 0.125;

struct Raised {
  std::string name;
  std::int64_t frame;
  bool operator==(const Raised&) const = default;
};

class TimelinePlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    auto timeline = std::make_shared<TimelineAsset>(1.0);
    timeline->AddSignal(0.5, "HapticComplete");  // added out of order on purpose
    timeline->AddSignal(0.2, "HapticCap");
    player_.set_timeline(timeline);
    Bind("HapticCap");
    Bind("HapticComplete");
    loop_.StepFrame(0);
  }

  void Bind(const std::string& name) {
    // start_ is read when the signal comes, not when it is bound, so a test can move the origin
    // after binding.
    player_.BindSignal(name, [this, name] { raised_.push_back({name, loop_.time().frame_count() - start_}); });
  }
  void Play() {
    // Has to be set before the player starts, since a marker at 0 is raised inside Play and must
    // count as frame 0.
    start_ = loop_.time().frame_count();
    player_.Play();
  }
  void Step(int frames = 1) { loop_.StepFrames(frames, kStep); }

  PlayerLoop loop_;
  GameObject* object_ = GameObject::Create("Bottle");
  TimelinePlayer& player_ = object_->AddComponent<TimelinePlayer>();
  std::vector<Raised> raised_;
  std::int64_t start_ = 0;  // frames counted from Play
};

TEST_F(TimelinePlayerTest, RaisesSignalsInOrderOnceEachAndEndsAtItsLength) {
  Play();
  const Task<> end = player_.WaitForEnd();
  EXPECT_TRUE(player_.isPlaying());
  EXPECT_DOUBLE_EQ(player_.duration(), 1.0);

  // The steps end at 0.125, 0.25 and so on: 0.2 is passed on the second and 0.5 is met exactly on
  // the fourth. Seven steps reach 0.875 s, one short of the end.
  Step(7);
  EXPECT_EQ(raised_, (std::vector<Raised>{{"HapticCap", 2}, {"HapticComplete", 4}}));
  EXPECT_TRUE(player_.isPlaying());
  EXPECT_FALSE(end.IsCompleted());
  EXPECT_DOUBLE_EQ(player_.time(), 0.875);

  Step();
  EXPECT_FALSE(player_.isPlaying());
  EXPECT_TRUE(end.IsCompletedSuccessfully());
  EXPECT_DOUBLE_EQ(player_.time(), 1.0);  // it holds its end

  Step(8);
  EXPECT_EQ(raised_.size(), 2u);
}

TEST_F(TimelinePlayerTest, AWaiterResumesOnTheFrameTheEndIsReached) {
  std::int64_t resumed_at = -1;
  // The coroutine still uses this closure's captures after it suspends, so the closure is kept in
  // a variable that outlives it.
  auto wait = [&]() -> Task<> {
    co_await player_.WaitForEnd();
    resumed_at = loop_.time().frame_count() - start_;
  };
  Play();
  const Task<> waiting = wait();
  ASSERT_TRUE(loop_.StepUntil([&] { return waiting.IsCompleted(); }, 100, kStep));
  EXPECT_TRUE(waiting.IsCompletedSuccessfully());
  EXPECT_EQ(resumed_at, 8);
}

TEST_F(TimelinePlayerTest, RewindStartsThePlayThroughAgain) {
  Play();
  const Task<> end = player_.WaitForEnd();
  Step(3);
  ASSERT_EQ(raised_.size(), 1u);
  player_.Rewind();
  // Moved by hand because Rewind does not go through the fixture's Play; HapticCap then comes
  // again on frame 2.
  start_ = loop_.time().frame_count();
  EXPECT_DOUBLE_EQ(player_.time(), 0);
  EXPECT_TRUE(player_.isPlaying());
  Step(8);
  EXPECT_EQ(raised_, (std::vector<Raised>{{"HapticCap", 2}, {"HapticCap", 2}, {"HapticComplete", 4}}));
  EXPECT_TRUE(end.IsCompletedSuccessfully());  // the same play-through went on to its end
}

TEST_F(TimelinePlayerTest, StopStopsAndCancelsTheWaiter) {
  Play();
  const Task<> end = player_.WaitForEnd();
  Step(3);
  player_.Stop();
  EXPECT_FALSE(player_.isPlaying());
  EXPECT_DOUBLE_EQ(player_.time(), 0);
  EXPECT_TRUE(end.IsCanceled());
  Step(10);
  EXPECT_EQ(raised_.size(), 1u);
  EXPECT_DOUBLE_EQ(player_.time(), 0);
  EXPECT_TRUE(player_.WaitForEnd().IsCompletedSuccessfully());  // nothing plays: nothing to wait for
}

TEST_F(TimelinePlayerTest, StopThenPlayStartsFromTheBeginning) {
  Play();
  Step(3);
  player_.Stop();
  Play();
  Step(2);
  EXPECT_EQ(raised_, (std::vector<Raised>{{"HapticCap", 2}, {"HapticCap", 2}}));
}

TEST_F(TimelinePlayerTest, PlayAfterTheEndPlaysAgain) {
  Play();
  Step(8);
  ASSERT_FALSE(player_.isPlaying());
  // The player was holding at 1 s, yet Play starts over, so both signals come a second time and
  // make 4.
  Play();
  EXPECT_TRUE(player_.isPlaying());
  Step(8);
  EXPECT_EQ(raised_.size(), 4u);
  EXPECT_FALSE(player_.isPlaying());
}

TEST_F(TimelinePlayerTest, PlayWhilePlayingChangesNothing) {
  Play();
  Step(3);
  player_.Play();
  EXPECT_DOUBLE_EQ(player_.time(), 0.375);
}

TEST_F(TimelinePlayerTest, DestroyingThePlayerCancelsTheWaiter) {
  Play();
  // Held outside the object so that it can still be read once the player is gone; player_ must not
  // be used after the destroy.
  const Task<> end = player_.WaitForEnd();
  Object::Destroy(object_);
  Step();
  EXPECT_TRUE(end.IsCanceled());
}

TEST_F(TimelinePlayerTest, ACallbackThatStopsThePlayerEndsTheStep) {
  // Added beside the fixture's binding for the same name, not in place of it: the list still gets
  // its entry. The step to 0.75 s also covers 0.5, but stopping at the first marker keeps the
  // second from being raised.
  player_.BindSignal("HapticCap", [this] { player_.Stop(); });
  Play();
  loop_.StepFrame(0.75);  // one step over both markers
  EXPECT_EQ(raised_, (std::vector<Raised>{{"HapticCap", 1}}));
  EXPECT_FALSE(player_.isPlaying());
}

TEST_F(TimelinePlayerTest, ScaledTimeDrivesThePlayhead) {
  Play();
  loop_.time().set_time_scale(0);
  Step(20);
  EXPECT_DOUBLE_EQ(player_.time(), 0);
  loop_.time().set_time_scale(2);
  Step();
  EXPECT_DOUBLE_EQ(player_.time(), 0.25);
}

struct EdgeCase {
  const char* name;
  double length;
  double marker;
  std::int64_t expected_frame;  // frames after Play; 0 = inside Play
  bool ended_in_play;
};

class TimelineEdges : public TimelinePlayerTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(TimelineEdges, MarkersAtTheEdgesAreRaisedOnce) {
  const auto& c = GetParam();
  auto timeline = std::make_shared<TimelineAsset>(c.length);
  timeline->AddSignal(c.marker, "HapticCap");
  // Replaces the fixture's timeline; the bindings go by name and stay in force.
  player_.set_timeline(timeline);
  Play();
  EXPECT_EQ(!player_.isPlaying(), c.ended_in_play);
  Step(10);
  EXPECT_EQ(raised_, (std::vector<Raised>{{"HapticCap", c.expected_frame}}));
}

// A marker at the start is raised inside Play. One at 0.5 s comes with the fourth step, the same
// step that reaches the end. With zero length, Play raises the marker and ends at once.
INSTANTIATE_TEST_SUITE_P(Cases, TimelineEdges,
                         testing::Values(EdgeCase{"AtTheStart", 0.5, 0, 0, false},
                                         EdgeCase{"AtTheEnd", 0.5, 0.5, 4, false},
                                         EdgeCase{"ZeroLength", 0, 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimelinePlayerTest, PlayWithoutATimelineWarns) {
  LogCapture log;
  player_.set_timeline(nullptr);
  player_.Play();
  EXPECT_FALSE(player_.isPlaying());
  EXPECT_EQ(log.Count(LogType::Warning), 1u);
}

TEST(TimelineAsset, RejectsSignalsOutsideIt) {
  TimelineAsset timeline(1.0);
  // The limits themselves are allowed, as the edge cases above put markers at 0 and at the full
  // length.
  EXPECT_THROW(timeline.AddSignal(1.5, "Late"), std::invalid_argument);
  EXPECT_THROW(timeline.AddSignal(-0.1, "Early"), std::invalid_argument);
  EXPECT_THROW(TimelineAsset(-1.0), std::invalid_argument);
}

}  // namespace
}  // namespace engine
