/*
 * Runs an Animator over a two-layer graph and checks which state a layer is in, how far its clip
 * has run and which floats come out. The fixture gives the animator a fresh graph, binds two curve
 * properties to its own members and steps an empty first frame. Tests then choose a state with
 * Play or a trigger and move time by loop frames or by Advance, so the value in alpha_ or scale_
 * shows where the clip stands.
 */
#include "engine/animation/animator.h"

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

// Exact in binary, so steps add up without rounding: four of them make exactly 0.5 s, the length
// of Place.
constexpr double kStep = 0.125;

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop, const char* property, float from,
                                    float to) {
  auto clip = std::make_shared<AnimationClip>(name, length, loop);
  // The curve spans the whole clip, so the value at normalised time t is from + t * (to - from);
  // Hidden, going from 1 to 0, reads 0.75 at t = 0.25.
  clip->SetCurve(property, AnimationCurve::Linear(0, from, length, to));
  return clip;
}

// Layer 0: Idle (looping) --PlaceTrigger--> Place --end--> Idle; any --Hide--> Hidden.
// Layer 1: Empty, and "OrderView@DoneIdle" which grows "scale" from 0 to 1 in 2 s.
std::shared_ptr<AnimatorController> OrderGraph() {
  auto graph = std::make_shared<AnimatorController>();
  const int base = graph->AddLayer("Base");
  // A layer starts in the state added to it first, so Idle has to come before the others here, as
  // Empty does on the second layer.
  graph->AddState(base, "Idle", Clip("Idle", 1, true, "alpha", 1, 1));
  graph->AddState(base, "Place", Clip("Place", 0.5f, false, "alpha", 0, 1));
  graph->AddState(base, "Hidden", Clip("Hidden", 0.5f, false, "alpha", 1, 0));
  graph->AddTransition(base, "Idle", "Place", "PlaceTrigger");
  graph->AddTransition(base, "Place", "Idle");
  graph->AddTransition(base, "", "Hidden", "Hide");
  const int order = graph->AddLayer("Order");
  graph->AddState(order, "Empty");
  graph->AddState(order, "OrderView@DoneIdle", Clip("DoneIdle", 2, false, "scale", 0, 1));
  return graph;
}

class AnimatorTest : public testing::Test {
 protected:
  void SetUp() override {
    animator_.set_controller(OrderGraph());
    animator_.BindFloat("alpha", [this](float v) { alpha_ = v; });
    animator_.BindFloat("scale", [this](float v) { scale_ = v; });
    loop_.StepFrame(0);
  }

  [[nodiscard]] std::string State(int layer = 0) const { return animator_.GetCurrentStateInfo(layer).name; }

  // Members are built in this order: the loop exists before the object is created, and object_
  // must precede animator_, which is initialised from it.
  PlayerLoop loop_;
  GameObject* object_ = GameObject::Create("OrderView");
  Animator& animator_ = object_->AddComponent<Animator>();
  // Starts at -1, which none of the curves produces, so a write by the animator can be told from
  // no write.
  float alpha_ = -1;
  float scale_ = -1;
};

TEST_F(AnimatorTest, LayersStartInTheirFirstState) {
  EXPECT_EQ(animator_.layerCount(), 2);
  EXPECT_EQ(State(0), "Idle");
  EXPECT_EQ(State(1), "Empty");
  EXPECT_THROW((void)animator_.GetCurrentStateInfo(2), std::out_of_range);
}

struct TriggerCase {
  const char* name;
  const char* start;
  const char* trigger;
  const char* expected;
  bool still_set;
};

class AnimatorTriggers : public AnimatorTest, public testing::WithParamInterface<TriggerCase> {};

// The Hide case starts in Place, and one step is only 0.125 s of its 0.5 s, so the end transition
// cannot be what moves it. A trigger is cleared by the transition that uses it; with no transition
// to take, it stays set.
TEST_P(AnimatorTriggers, MoveOnTheNextFrameAndAreUsedUp) {
  const auto& c = GetParam();
  animator_.Play(c.start, 0);
  animator_.SetTrigger(c.trigger);
  EXPECT_EQ(State(), c.start);  // nothing moves before the frame
  loop_.StepFrame(kStep);
  EXPECT_EQ(State(), c.expected);
  EXPECT_EQ(animator_.IsTriggerSet(AnimatorHash(c.trigger)), c.still_set);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorTriggers,
                         testing::Values(TriggerCase{"FromItsState", "Idle", "PlaceTrigger", "Place", false},
                                         TriggerCase{"FromAnyState", "Place", "Hide", "Hidden", false},
                                         TriggerCase{"NoTransitionFromHereKeepsIt", "Hidden", "PlaceTrigger", "Hidden",
                                                     true},
                                         TriggerCase{"UnknownTriggerKeepsIt", "Idle", "Jump", "Idle", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, APendingTriggerFiresOnceItsStateIsReached) {
  animator_.Play("Hidden");
  animator_.SetTrigger("PlaceTrigger");
  loop_.StepFrame(kStep);
  ASSERT_EQ(State(), "Hidden");
  // PlaceTrigger is still set from the time in Hidden, so reaching Idle is enough for it to fire
  // on the next frame.
  animator_.Play("Idle");
  loop_.StepFrame(kStep);
  EXPECT_EQ(State(), "Place");
  animator_.ResetTrigger("Hide");  // resetting an unset trigger is harmless
  animator_.SetTrigger("Hide");
  animator_.ResetTrigger("Hide");
  // Place has run at most 0.25 s of its 0.5 s here, so its end transition is not due either.
  loop_.StepFrame(kStep);
  EXPECT_EQ(State(), "Place");
}

TEST_F(AnimatorTest, PlayAtNormalisedTimeOneLandsAtTheEnd) {
  animator_.Play("OrderView@DoneIdle", 1, 1);
  AnimatorStateInfo info = animator_.GetCurrentStateInfo(1);
  EXPECT_TRUE(info.IsName("OrderView@DoneIdle"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 1);
  EXPECT_FLOAT_EQ(info.length, 2);
  EXPECT_FALSE(info.loop);
  EXPECT_FLOAT_EQ(scale_, 1);  // the end's values are written at once

  // One second is half of the 2 s clip, so normalised time goes from 1 to 1.5 while the sampled
  // value stays at the end.
  animator_.Advance(1);  // by hand, outside the frame
  info = animator_.GetCurrentStateInfo(1);
  EXPECT_FLOAT_EQ(info.normalizedTime, 1.5f);
  EXPECT_FLOAT_EQ(scale_, 1);   // a clip that does not loop holds its end
  EXPECT_EQ(State(0), "Idle");  // other layers keep their state
}

TEST_F(AnimatorTest, PlayWithoutALayerFindsTheLayerThatHasTheState) {
  animator_.Play("OrderView@DoneIdle", -1, 0.5f);
  EXPECT_EQ(State(1), "OrderView@DoneIdle");
  EXPECT_FLOAT_EQ(scale_, 0.5f);
}

TEST_F(AnimatorTest, PlayingAnUnknownStateWarnsAndChangesNothing) {
  LogCapture log;
  animator_.Play("Missing", 0);
  animator_.Play("OrderView@DoneIdle", 0);  // it lives on layer 1
  // Given only a hash, the animator has no name to print, so the warning shows the number after a
  // # sign.
  animator_.Play(AnimatorHash("Missing"));
  EXPECT_EQ(log.Messages(LogType::Warning),
            (std::vector<std::string>{
                "Animator on OrderView: no state Missing on layer 0",
                "Animator on OrderView: no state OrderView@DoneIdle on layer 0",
                "Animator on OrderView: no state #" + std::to_string(AnimatorHash("Missing")) + " on any layer"}));
  EXPECT_EQ(State(0), "Idle");
  EXPECT_EQ(State(1), "Empty");
}

TEST_F(AnimatorTest, AdvancingByHandMovesTimeAndValues) {
  animator_.Play("Hidden", 0);
  animator_.Advance(0.25f);
  EXPECT_FLOAT_EQ(animator_.GetCurrentStateInfo(0).normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(alpha_, 0.5f);
}

TEST_F(AnimatorTest, FramesAdvanceOnScaledTime) {
  animator_.Play("Hidden", 0);
  loop_.time().set_time_scale(0.5);
  loop_.StepFrame(0.25);
  EXPECT_FLOAT_EQ(animator_.GetCurrentStateInfo(0).normalizedTime, 0.25f);
  EXPECT_FLOAT_EQ(alpha_, 0.75f);
}

TEST_F(AnimatorTest, AStateThatEndsTakesItsEndTransition) {
  animator_.Play("Place", 0);
  loop_.StepFrames(3, kStep);
  EXPECT_EQ(State(), "Place");
  loop_.StepFrame(kStep);  // 0.5 s: the end of Place
  EXPECT_EQ(State(), "Idle");
  EXPECT_FLOAT_EQ(animator_.GetCurrentStateInfo(0).normalizedTime, 0);
}

TEST_F(AnimatorTest, ALoopingStateGoesOnPastOne) {
  // 12 steps are 1.5 s of a 1 s clip: normalised time counts whole loops and is not wrapped back
  // below 1.
  loop_.StepFrames(12, kStep);
  const AnimatorStateInfo info = animator_.GetCurrentStateInfo(0);
  EXPECT_TRUE(info.loop);
  EXPECT_FLOAT_EQ(info.normalizedTime, 1.5f);
  EXPECT_EQ(info.name, "Idle");
}

TEST_F(AnimatorTest, ACopyKeepsItsStateButNotTheBindings) {
  animator_.Play("Hidden", 0, 0.5f);
  auto* copy = GameObject::Instantiate(animator_);
  ASSERT_NE(copy, &animator_);
  EXPECT_EQ(copy->GetCurrentStateInfo(0).name, "Hidden");
  // Play has just written 0.5 through the original's binding; the reset makes any later write
  // visible, which at the copy's new time would be 0.25.
  alpha_ = -1;
  copy->Advance(0.125f);
  EXPECT_FLOAT_EQ(alpha_, -1);  // the copy did not write through the original's binding
}

TEST(AnimatorController, RejectsWhatCannotBeRun) {
  AnimatorController graph;
  const int layer = graph.AddLayer("Base");
  graph.AddState(layer, "Idle");
  EXPECT_THROW(graph.AddState(layer, "Idle"), std::invalid_argument);
  EXPECT_THROW(graph.AddState(3, "Run"), std::out_of_range);
  EXPECT_THROW(graph.AddTransition(layer, "Idle", "Run", "Go"), std::invalid_argument);
  EXPECT_THROW(graph.AddTransition(layer, "", "Idle"), std::invalid_argument);
  EXPECT_NO_THROW(graph.AddTransition(layer, "", "Idle", "Reset"));
}

TEST(AnimatorHash, IsFnv1aSoIdsStayTheSameAcrossRuns) {
  // Both hashes have the top bit set, so as ints they are negative; the cast keeps the bits the
  // same.
  EXPECT_EQ(AnimatorHash("a"), static_cast<int>(0xe40c292cu));
  EXPECT_EQ(AnimatorHash("foobar"), static_cast<int>(0xbf9cf968u));
  EXPECT_NE(AnimatorHash("PlaceTrigger"), AnimatorHash("DoneTrigger"));
  EXPECT_NE(AnimatorHash("DoneTrigger"), AnimatorHash("AdHideTrigger"));
}

}  // namespace
}  // namespace engine
