/*
 * Checks the manager's bookkeeping: finding tweens by target and id, counting live ones, growing
 * past its capacity, and shutting down with its loop. Tweens write into small View objects, whose
 * addresses also serve as targets, so the values show which tweens were stopped. Kill and
 * KillTarget return how many they ended. Id comparison is tested apart, without a loop.
 */
#include "engine/tween/tween_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "engine/tween/tween_fixture.h"
#include "engine/tween/value_tween.h"

namespace engine::tween {
namespace {

struct View {
  float value = 0;
};
struct OtherView {};

class TweenManagerTest : public TweenTest {
 protected:
  // The view is both written to and used as target. A later SetTarget replaces the target but not
  // the view being written.
  Tween TweenOf(View& view, float end = 10, float duration = 1) {
    return To([&view] { return view.value; }, [&view](float v) { view.value = v; }, end, duration).SetTarget(&view);
  }
};

TEST_F(TweenManagerTest, KillByTargetAndIdLeavesTheTargetsOtherTweensRunning) {
  View selection, other_id, no_id, other_target;
  TweenOf(selection).SetId("Selection");
  // This one writes other_id but is aimed at selection. It shares the target and differs in id, so
  // the kill below must pass it over.
  Tween keep_id = TweenOf(other_id).SetId("WaterViewShake").SetTarget(&selection);
  Tween keep_plain = TweenOf(no_id).SetTarget(&selection);
  Tween keep_target = TweenOf(other_target).SetId("Selection");
  loop.StepFrame(0.25);

  EXPECT_EQ(Kill(&selection, "Selection"), 1);
  // The match has already ended, so a repeated kill finds nothing and returns 0.
  EXPECT_EQ(Kill(&selection, "Selection"), 0);
  loop.StepFrame(0.25);
  // The killed tween stays at its first-frame value, 2.5, while the other three reach 5.
  EXPECT_NEAR(selection.value, 2.5f, 1e-5f);
  EXPECT_NEAR(other_id.value, 5, 1e-5f);
  EXPECT_NEAR(no_id.value, 5, 1e-5f);
  EXPECT_NEAR(other_target.value, 5, 1e-5f);
  EXPECT_TRUE(keep_id.IsActive());
  EXPECT_TRUE(keep_plain.IsActive());
  EXPECT_TRUE(keep_target.IsActive());
}

TEST_F(TweenManagerTest, KillWithCompleteJumpsToTheEnd) {
  View view;
  std::vector<std::string> calls;
  TweenOf(view).SetId("DoFillAmount").OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
    calls.push_back("kill");
  });
  loop.StepFrame(0.25);
  EXPECT_EQ(Kill(&view, "DoFillAmount", true), 1);
  EXPECT_EQ(view.value, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenManagerTest, KillTargetEndsEveryTweenOfThatTargetOnly) {
  View a, b;
  TweenOf(a).SetId("one");
  TweenOf(a).SetId(TweenId::Of<OtherView>());
  // The sequence counts as one of the three kills. The tween inside it ends as well but is not
  // counted, which leaves only the survivor live.
  Sequence::Create().Append(To([] { return 0.0f; }, [](float) {}, 1, 1)).SetTarget(&a);
  Tween survivor = TweenOf(b);
  EXPECT_EQ(KillTarget(&a), 3);
  EXPECT_TRUE(survivor.IsActive());
  EXPECT_EQ(manager().live_tweens(), 1);
  EXPECT_EQ(manager().live_sequences(), 0);
}

TEST(TweenId, TextsAndTypesMatchOnlyTheirOwnKind) {
  struct Case {
    TweenId a, b;
    bool equal;
  };
  const std::vector<Case> cases = {
      {TweenId("Selection"), TweenId(std::string("Selection")), true},
      {TweenId("Selection"), TweenId("selection"), false},
      {TweenId::Of<View>(), TweenId::Of<View>(), true},
      {TweenId::Of<View>(), TweenId::Of<OtherView>(), false},
      {TweenId::Of<View>(), TweenId("View"), false},
      {TweenId(), TweenId(""), false},
      {TweenId(), TweenId(), true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].a == cases[i].b, cases[i].equal) << "case " << i;
}

TEST_F(TweenManagerTest, CapacityOverflowLogsOnceAndKeepsWorking) {
  EXPECT_EQ(manager().tween_capacity(), 400);
  EXPECT_EQ(manager().sequence_capacity(), 200);
  manager().SetCapacity(2, 1);
  // The vector gets its full size before any tween is made, because the setters hold references to
  // its elements and growth would move them.
  std::vector<View> views(5);
  for (View& view : views) TweenOf(view, 1, 0.5f);
  Sequence::Create();
  Sequence::Create();
  // Both limits are passed, by five tweens against 2 and two sequences against 1, yet a single
  // warning is logged for the two together.
  EXPECT_EQ(log.Count(LogType::Warning), 1u);
  EXPECT_TRUE(log.Contains("capacity"));
  EXPECT_GE(manager().tween_capacity(), 5);
  EXPECT_GE(manager().sequence_capacity(), 2);
  loop.StepFrames(2, 0.25);
  for (const View& view : views) EXPECT_EQ(view.value, 1);
  EXPECT_EQ(log.Count(LogType::Warning), 1u);
}

TEST_F(TweenManagerTest, LoopTeardownEndsLiveTweensSilently) {
  View view;
  bool killed = false;
  Tween survivor;
  {
    PlayerLoop inner;
    inner.Service<TweenManager>().set_default_ease(Ease::Linear);
    // The fixture's loop is alive too, but the tween joins the inner one: the inner frame is what
    // moves the view to 2.5.
    survivor = TweenOf(view).OnKill([&] { killed = true; });
    inner.StepFrame(0.25);
  }
  EXPECT_FALSE(survivor.IsActive());
  // Tearing the loop down ends the tween without running its kill callback, unlike an explicit
  // Kill.
  EXPECT_FALSE(killed);
  survivor.Kill(true);  // harmless after the loop is gone
  EXPECT_NEAR(view.value, 2.5f, 1e-5f);
}

}  // namespace
}  // namespace engine::tween
