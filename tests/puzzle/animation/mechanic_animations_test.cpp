/*
 * Plays the bottle animations of three mechanics on a simulated loop and checks their timing,
 * sorting layer and final position, and checks that mechanic covers are built lazily. A test adds
 * a bottle through the shared fixture, starts an animation that returns a task, then steps frames
 * until the task completes or a visible sign such as a layer change appears. The seconds returned
 * by StepUntil are compared with the expected durations, with a few frames of tolerance. The layer
 * name and the root's z move together: "Selection" goes with -0.4, while "Orders" and "Bottle" go
 * with 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bottle_fixture.h"
#include "engine/runtime/cancellation.h"

namespace puzzle {
namespace {

using engine::Vector3;

class FlyToOrderTest : public testing_support::BottleFixture {
 protected:
  // A zero put delay leaves just the flight and the drop in the measured time, so the tests can
  // time the two phases back to back.
  FlyToOrderTest() {
    settings_.flyToOrderConfig = BottleFlyToOrderAnimationConfig{};
    settings_.flyToOrderConfig.PutToOrderDelay = 0;
  }
  // Taken from the bounds of the view in use, so the landing check follows the size of the glass
  // instead of a fixed number.
  float GlassHeight(const RegularBottleView& bottle) const { return bottle.BottleView->Bounds().size().y; }
};

TEST_F(FlyToOrderTest, FlightTimeFollowsDistanceWithAFloor) {
  struct Case {
    float distance;
    double flight;
  };
  // The expected times fit distance / 100 with a floor of 0.5 s: 20 gives 0.2 and is raised to
  // 0.5, 50 sits exactly on the floor, 80 gives 0.8 and 150 gives 1.5.
  for (const Case c : {Case{20, 0.5}, Case{80, 0.8}, Case{50, 0.5}, Case{150, 1.5}}) {
    SCOPED_TRACE(c.distance);
    auto& bottle = AddBottle({0, 0, 0});
    // Level with the end of the flight: E = O + 0.5 up.
    const Vector3 order{c.distance, -0.5f, 0};
    auto fly = bottle.FlyToOrderAnimation->SetOrderPosition(order).Play({});
    // One frame runs before the layer is checked. It is part of the flight, which is why kFrame is
    // added to the measured time below.
    loop_.StepFrame(kFrame);
    EXPECT_EQ(bottle.LayerHandler->SortingLayerName(), "Selection");
    EXPECT_FLOAT_EQ(bottle.LayerHandler->root->localPosition().z, -0.4f);
    // The change from "Selection" to "Orders" marks the end of the flight and the start of the
    // drop, so it splits the whole play into two measurable phases.
    const double flown = kFrame + StepUntil([&] { return bottle.LayerHandler->SortingLayerName() == "Orders"; }, 5);
    EXPECT_NEAR(flown, c.flight, 2 * kFrame);
    EXPECT_NEAR(bottle.transform().position().x, c.distance, 0.05f * c.distance);
    // Counted from the layer change, so this is the drop alone: 0.3 s whatever the distance was.
    const double dropped = StepUntil([&] { return fly.IsCompleted(); }, 5);
    EXPECT_NEAR(dropped, 0.3, 2 * kFrame);
    ASSERT_TRUE(fly.IsCompletedSuccessfully());
    const Vector3 end = bottle.transform().position();
    EXPECT_NEAR(end.x, order.x, 1e-3f);
    // The bottle comes to rest one glass height below the order point, although the flight itself
    // ended 0.5 above that point.
    EXPECT_NEAR(end.y, order.y - GlassHeight(bottle), 1e-3f);
    EXPECT_FLOAT_EQ(bottle.LayerHandler->root->localPosition().z, 0.0f) << "not in front on the Orders layer";
  }
}

TEST_F(FlyToOrderTest, ALevelFlightIsStraightAndAClimbArcs) {
  {
    auto& level = AddBottle({0, 0, 0});
    auto fly = level.FlyToOrderAnimation->SetOrderPosition({10, -0.5f, 0}).Play({});
    StepUntil(
        [&] {
          // The check sits inside the predicate so that it runs throughout the flight; a check at
          // the end alone would miss a bump in the middle.
          EXPECT_NEAR(level.transform().position().y, 0.0f, 1e-4f);
          return level.LayerHandler->SortingLayerName() == "Orders";
        },
        2);
  }
  auto& climb = AddBottle({0, 0, 0});
  // E = (10, 10): the straight line has x == y; the arc bends above it.
  auto fly = climb.FlyToOrderAnimation->SetOrderPosition({10, 9.5f, 0}).Play({});
  // Ten frames are about 0.1 s. The distance is about 14.1, which falls under the 0.5 s floor, so
  // the bottle is still well inside its flight when it is sampled.
  loop_.StepFrames(10, kFrame);
  const Vector3 mid = climb.transform().position();
  // On the straight line y equals x, so the margin of 0.5 asks for a visible bend and not for
  // rounding noise.
  EXPECT_GT(mid.y, mid.x + 0.5f);
  StepUntil([&] { return fly.IsCompleted(); }, 3);
  EXPECT_TRUE(fly.IsCompletedSuccessfully());
}

TEST_F(FlyToOrderTest, ACancelledTokenEndsTheFlight) {
  auto& bottle = AddBottle({0, 0, 0});
  engine::CancellationTokenSource source;
  auto fly = bottle.FlyToOrderAnimation->SetOrderPosition({30, 0, 0}).Play(source.Token());
  // A distance of about 30 takes the 0.5 s floor, so five frames leave the bottle in mid-air when
  // the token is cancelled.
  loop_.StepFrames(5, kFrame);
  source.Cancel();
  loop_.StepFrame(kFrame);
  EXPECT_TRUE(fly.IsCanceled());
  const Vector3 stopped = bottle.transform().position();
  // These frames still fall inside the time the full flight would have taken, so a flight that
  // went on running would show up as a changed position.
  loop_.StepFrames(20, kFrame);
  EXPECT_EQ(bottle.transform().position(), stopped);
}

// A bottle builds a mechanic cover only when a mechanic asks for it, once,
// under its picture where the view's other parts are.
struct CoverCase {
  // The game object name of the cover. It is also used as the suffix of the test name, so it has
  // to be unique and made of letters, digits or underscores.
  const char* name;
  // Goes through the accessor that builds the cover on demand, so calling it changes the bottle.
  std::function<engine::Component&(RegularBottleView&)> ask;
  // Reads the stored pointer without building anything, so it can show that the cover is still
  // absent.
  std::function<engine::Component*(RegularBottleView&)> field;
};

class LazyCoverTest : public testing_support::BottleFixture, public ::testing::WithParamInterface<CoverCase> {};

// Walks the whole subtree, the starting node included. It does not look at the active flag, so a
// cover that is built but still hidden is counted too.
int CountNamed(const engine::Transform& node, const std::string& name) {
  int count = node.gameObject().name() == name ? 1 : 0;
  for (const engine::Transform* child : node.children()) count += CountNamed(*child, name);
  return count;
}

TEST_P(LazyCoverTest, IsBuiltOnFirstAskOnly) {
  auto& bottle = AddBottle({0, 0, 0});
  // Counts the covers under the bottle apart from the named one, so the same helper serves before
  // the build and after it.
  const auto built = [&bottle](const std::string& except) {
    int count = 0;
    for (const char* name : {"FrozenView", "PacketView", "AdsView"})
      if (name != except) count += CountNamed(bottle.transform(), name);
    return count;
  };
  // This has to come before the first ask, because asking is what fills the field.
  EXPECT_EQ(GetParam().field(bottle), nullptr);
  EXPECT_EQ(built(""), 0) << "a fresh bottle has no covers";
  engine::Component& cover = GetParam().ask(bottle);
  // Comparing addresses proves that the second call returned the same object; an equal but newly
  // built cover would fail here.
  EXPECT_EQ(&GetParam().ask(bottle), &cover) << "asked twice, built once";
  EXPECT_EQ(CountNamed(bottle.transform(), GetParam().name), 1);
  EXPECT_EQ(GetParam().field(bottle), &cover);
  // Over the liquid, in the picture that tilts and scales with the bottle.
  EXPECT_EQ(cover.transform().parent(), bottle.WaterView->transform().parent());
  EXPECT_FALSE(cover.gameObject().activeSelf()) << "hidden until initialised";
  EXPECT_EQ(built(GetParam().name), 0) << "the other covers stay unbuilt";
}

// The lambdas that ask spell out a reference as return type. Without it the type would be deduced
// as a value, and the address comparison in the test would no longer concern the bottle's own
// cover.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LazyCoverTest,
    ::testing::Values(CoverCase{"FrozenView", [](RegularBottleView& v) -> engine::Component& { return v.Frozen(); },
                                [](RegularBottleView& v) -> engine::Component* { return v.FrozenView.get(); }},
                      CoverCase{"PacketView", [](RegularBottleView& v) -> engine::Component& { return v.Packet(); },
                                [](RegularBottleView& v) -> engine::Component* { return v.PacketView.get(); }},
                      CoverCase{"AdsView", [](RegularBottleView& v) -> engine::Component& { return v.Ads(); },
                                [](RegularBottleView& v) -> engine::Component* { return v.AdsView.get(); }}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

class AdsAnimationTest : public testing_support::BottleFixture {};

TEST_F(AdsAnimationTest, PlayLastsItsDurationWhileTheTimelineRunsItsOwnLength) {
  auto& bottle = AddBottle({0, 0, 0});
  bottle.Ads().Initialize();
  int sounds = 0;
  auto play = bottle.AdsAnimation->SetSfxCallback([&] { ++sounds; }).Play({});
  // No frame has been stepped yet, so the sound has to start within the call to Play itself.
  EXPECT_EQ(sounds, 1);
  const auto& timeline = *bottle.AdsAnimation->playableDirector;
  const double cover_off = settings_.covers.ads.coverOffTime;
  const double took = StepUntil([&] { return play.IsCompleted(); }, 3);
  EXPECT_NEAR(took, settings_.covers.ads.duration, 2 * kFrame);
  EXPECT_FALSE(bottle.AdsView->gameObject().activeSelf()) << "the cover leaves at " << cover_off;
  EXPECT_TRUE(timeline.isPlaying());
  // The wait goes on from the moment Play completed, so the two times are added to get the full
  // timeline length. The tolerance is a frame wider because two waits are rounded to whole frames.
  const double stopped = StepUntil([&] { return !timeline.isPlaying(); }, 3);
  EXPECT_NEAR(took + stopped, settings_.covers.ads.timelineLength, 3 * kFrame);

  // Played again without setting a callback: the one given before must have been used up, or the
  // count would reach 2.
  auto again = bottle.AdsAnimation->Play({});
  StepUntil([&] { return again.IsCompleted(); }, 3);
  EXPECT_EQ(sounds, 1) << "the sound is one-shot";
}

TEST_F(AdsAnimationTest, ACancelledTokenEndsPlay) {
  auto& bottle = AddBottle({0, 0, 0});
  engine::CancellationTokenSource source;
  auto play = bottle.AdsAnimation->Play(source.Token());
  loop_.StepFrames(3, kFrame);
  source.Cancel();
  // The cancelled play gets one frame to notice its token before the task is checked.
  loop_.StepFrame(kFrame);
  EXPECT_TRUE(play.IsCanceled());
}

class ShuffleAnimationTest : public testing_support::BottleFixture {};

TEST_F(ShuffleAnimationTest, ArmingBringsTheBottleForwardAndSettlesASelectedOne) {
  for (const bool selected : {false, true}) {
    SCOPED_TRACE(selected);
    auto& bottle = AddBottle({1, 0, 0});
    loop_.StepFrame(kFrame);
    if (selected) {
      auto lift = bottle.SelectAnimation->Play({});
      StepUntil([&] { return lift.IsCompleted(); }, 1);
      // Guards the settling check below: a bottle that was never lifted would be at height 0
      // anyway and prove nothing.
      ASSERT_GT(bottle.transform().localPosition().y, 0.1f);
    }
    auto& shuffle = *bottle.BottleShuffleAnimation;
    auto pending = shuffle.SetIsSelected(selected).Pending();
    // Pending uses up the flag at once, so a later arming does not settle a bottle that is no
    // longer selected.
    EXPECT_FALSE(shuffle.isSelected);
    EXPECT_EQ(bottle.LayerHandler->SortingLayerName(), "Selection");
    EXPECT_FLOAT_EQ(bottle.LayerHandler->root->localPosition().z, -0.4f);
    const double took = StepUntil([&] { return pending.IsCompleted(); }, 1);
    EXPECT_NEAR(took, 0.1, 2 * kFrame);
    // The predicate never holds, so this simply runs the loop for the full half second, long
    // enough for a late movement or layer change to show.
    StepUntil([] { return false; }, 0.5);
    EXPECT_NEAR(bottle.transform().localPosition().y, 0.0f, 1e-4f);
    EXPECT_EQ(bottle.LayerHandler->SortingLayerName(), "Selection") << "stays in front while armed";
  }
}

TEST_F(ShuffleAnimationTest, PerformAndCallOffReturnToTheBoardLayerLater) {
  struct Case {
    const char* name;
    bool perform;
  };
  for (const Case c : {Case{"perform", true}, Case{"call off", false}}) {
    SCOPED_TRACE(c.name);
    auto& bottle = AddBottle({0, 0, 0});
    auto& shuffle = *bottle.BottleShuffleAnimation;
    // Arming comes first in both cases, since it puts the bottle on the "Selection" layer that
    // Shuffle and Discard later take it off.
    auto pending = shuffle.Pending();
    StepUntil([&] { return pending.IsCompleted(); }, 1);
    auto step = c.perform ? shuffle.Shuffle() : shuffle.Discard();
    // Just the performed shuffle runs the timeline; calling it off takes the same time but leaves
    // the director idle.
    EXPECT_EQ(shuffle.playableDirector->isPlaying(), c.perform);
    // Twenty-five frames are 0.25 s, shortly before the expected end at 0.3 s, so the layer must
    // not have changed yet. The remaining wait should be about 0.05 s.
    loop_.StepFrames(25, kFrame);
    EXPECT_EQ(bottle.LayerHandler->SortingLayerName(), "Selection");
    const double rest = StepUntil([&] { return step.IsCompleted(); }, 1);
    EXPECT_NEAR(0.25 + rest, 0.3, 2 * kFrame);
    EXPECT_EQ(bottle.LayerHandler->SortingLayerName(), "Bottle");
    EXPECT_FLOAT_EQ(bottle.LayerHandler->root->localPosition().z, 0.0f);
  }
}

}  // namespace
}  // namespace puzzle
