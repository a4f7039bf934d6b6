/*
 * Checks a bottle's selection, landing, wobble, celebration and entrance animations, along with
 * the removal of its hidden-colour marks. Each test starts tasks on a fixture bottle and steps the
 * loop, reading position, layer, outline colour or signals on the way. Several tests interrupt or
 * repeat a play, because the animations share one transform and keep state between plays, such as
 * the resting position or a one-time setting. Cancelling a play's token before starting the
 * opposing one is what keeps two movements from pulling at the same bottle.
 */
#include <gtest/gtest.h>

#include "bottle_fixture.h"
#include "engine/async/awaitables.h"

namespace puzzle {
namespace {

using engine::Vector3;

class SelectionTest : public testing_support::BottleFixture {};

TEST_F(SelectionTest, ADeselectDuringTheLiftLandsFromWhereTheBottleStood) {
  auto& bottle = AddBottle({2, 0, 0});
  loop_.StepFrame(kFrame);
  // The lift and the landing have separate sources, so cancelling the lift cannot also end the
  // landing.
  engine::CancellationTokenSource select_token;
  auto lift = bottle.SelectAnimation->SetUseMovement(true).Play(select_token.Token());
  EXPECT_EQ(bottle.LayerHandler->SortingLayerName(), "Selection");
  EXPECT_FLOAT_EQ(bottle.LayerHandler->root->localPosition().z, -0.4f);
  loop_.StepFrames(8, kFrame);
  const float stood = bottle.transform().localPosition().y;
  // Together the two assertions make sure the bottle is really between rest and full height;
  // otherwise the interruption would test nothing.
  ASSERT_GT(stood, 0.05f);
  ASSERT_LT(stood, settings_.select.moveDistanceY - 0.05f);

  // The lift is cancelled before the landing starts, so that they do not both write the position.
  select_token.Cancel();
  engine::CancellationTokenSource deselect_token;
  auto land = bottle.DeselectAnimation->SetStartPosition({2, 0, 0}).SetUseMovement(true).SetUseLayer(true).Play(
      deselect_token.Token());
  // No frame has passed since Cancel, so the cancellation has to reach the task immediately.
  EXPECT_TRUE(lift.IsCanceled());
  // Starting from the height where the lift stopped also catches a jump upwards on the first
  // landing frame.
  float previous = stood;
  StepUntil(
      [&] {
        const float y = bottle.transform().localPosition().y;
        EXPECT_LE(y, previous + 1e-5f) << "the lift no longer pushes the bottle up";
        previous = y;
        return land.IsCompleted();
      },
      1);
  EXPECT_TRUE(land.IsCompletedSuccessfully());
  // An exact comparison: the landing must finish on the given start position and not merely close
  // to it.
  EXPECT_EQ(bottle.transform().localPosition(), (Vector3{2, 0, 0}));
  EXPECT_EQ(bottle.LayerHandler->SortingLayerName(), "Bottle");
  EXPECT_FLOAT_EQ(bottle.LayerHandler->root->localPosition().z, 0.0f);
}

TEST_F(SelectionTest, TwoSelectsLiftFromTheSameRestingPosition) {
  auto& bottle = AddBottle({0, 0, 0});
  auto first = bottle.SelectAnimation->Play({});
  // The bottle is partly raised when the second select starts. If that height were taken as the
  // resting position, the bottle would end above moveDistanceY and drift up with each repeated
  // select.
  loop_.StepFrames(5, kFrame);
  auto second = bottle.SelectAnimation->Play({});
  StepUntil([&] { return second.IsCompleted(); }, 1);
  EXPECT_NEAR(bottle.transform().localPosition().y, settings_.select.moveDistanceY, 1e-5f);
  // The remembered resting position is still the original one after the second play.
  EXPECT_EQ(*bottle.SelectAnimation->startPosition(), (Vector3{0, 0, 0}));
}

TEST_F(SelectionTest, DeselectLayerChoicesFollowTheCaller) {
  struct Case {
    const char* name;
    bool movement;
    bool layer;
    const char* layer_at_once;
    const char* layer_at_end;
  };
  // The two flags are independent. Without movement there is no landing to wait for, so the layer
  // drops back at once; with movement it changes when the bottle has landed; without the layer
  // flag it stays in front.
  const Case cases[] = {{"pour: no movement", false, true, "Bottle", "Bottle"},
                        {"shuffle: no layer", true, false, "Selection", "Selection"},
                        {"tap: both", true, true, "Selection", "Bottle"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& bottle = AddBottle({0, 0, 0});
    auto lift = bottle.SelectAnimation->Play({});
    StepUntil([&] { return lift.IsCompleted(); }, 1);
    auto land =
        bottle.DeselectAnimation->SetStartPosition({0, 0, 0}).SetUseMovement(c.movement).SetUseLayer(c.layer).Play({});
    EXPECT_EQ(bottle.LayerHandler->SortingLayerName(), c.layer_at_once);
    StepUntil([&] { return land.IsCompleted(); }, 1);
    EXPECT_EQ(bottle.LayerHandler->SortingLayerName(), c.layer_at_end);
    // With movement off the bottle stays at its lifted height, so whoever skips the movement has
    // to place the bottle by other means.
    EXPECT_NEAR(bottle.transform().localPosition().y, c.movement ? 0 : settings_.select.moveDistanceY, 1e-5f);
  }
}

TEST_F(SelectionTest, TheOutlinePulsesAfterSelectAndGoesOutOnDeselect) {
  auto& bottle = AddBottle({0, 0, 0});
  auto& outline = *bottle.BottleView->selectSpriteRenderer;
  // The test watches the outline and not the task, so the task is detached.
  bottle.SelectAnimation->Play({}).Forget();
  loop_.StepFrames(30, kFrame);
  EXPECT_TRUE(outline.gameObject().activeSelf());
  // The limits start at the wrong ends on purpose: the first sample replaces both, and an outline
  // with constant alpha would fail one of the two checks.
  float low = 1, high = 0;
  for (int i = 0; i < 200; ++i) {
    loop_.StepFrame(kFrame);
    low = std::min(low, outline.color().a);
    high = std::max(high, outline.color().a);
  }
  EXPECT_LT(low, 0.2f);
  EXPECT_GT(high, 0.8f);
  auto land = bottle.DeselectAnimation->SetStartPosition({0, 0, 0}).SetUseMovement(true).Play({});
  StepUntil([&] { return land.IsCompleted(); }, 1);
  // Thirty more frames, because the outline may still be fading when the landing task is done.
  loop_.StepFrames(30, kFrame);
  EXPECT_FALSE(outline.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(outline.color().a, 0.0f);
}

TEST_F(SelectionTest, TheWobbleHoldsOnlyForTheNextPlay) {
  auto& bottle = AddBottle({0, 0, 0});
  auto& shake = *bottle.WaterShakeAnimation;
  const double in_out = settings_.shakeConfig.InShake.Duration + settings_.shakeConfig.OutShake.Duration;
  struct Case {
    float hold;
    double expected;
  };
  // The order matters: the second case sets no hold on the same bottle, so a hold of 0.5 left over
  // from the first would make it half a second too long.
  for (const Case c : {Case{0.5f, in_out + 0.5}, Case{0, in_out}}) {
    if (c.hold > 0) shake.SetDelayBetweenInOut(c.hold);
    auto play = shake.Play({});
    const double took = StepUntil([&] { return play.IsCompleted(); }, 3);
    EXPECT_NEAR(took, c.expected, 0.025) << c.hold;
    // The water has to return to its neutral value, or the next wobble would start from a tilted
    // surface.
    EXPECT_FLOAT_EQ(bottle.WaterView->GetAnimateValue(), 0.0f);
  }
}

TEST_F(SelectionTest, TheDoneSoundPlaysOnTimeEvenWhenTheCelebrationIsCancelled) {
  auto& bottle = AddBottle({0, 0, 0});
  int sounds = 0;
  engine::CancellationTokenSource token;
  auto done = bottle.DoneAnimation->SetSfxCallback([&] { ++sounds; }).Play(token.Token());
  // Cancelled before a single frame has run, so the sound heard later cannot depend on the
  // cancelled celebration.
  token.Cancel();
  EXPECT_TRUE(done.IsCanceled());
  const double heard = StepUntil([&] { return sounds > 0; }, 1);
  // The wait starts right after Play, so it measures the configured delay itself.
  EXPECT_NEAR(heard, settings_.doneConfig.SfxDelay, 0.015);
  auto again = bottle.DoneAnimation->Play({});
  StepUntil([&] { return again.IsCompleted(); }, 3);
  EXPECT_EQ(sounds, 1) << "the sound is one-shot";
}

TEST_F(SelectionTest, TheDoneTimelineRaisesItsHapticSignals) {
  auto& bottle = AddBottle({0, 0, 0});
  std::vector<std::string> signals;
  auto* director = bottle.DoneAnimation->playableDirector.get();
  // The handlers are bound before Play so that an early signal is not missed.
  director->BindSignal(kHapticCapEvent, [&] { signals.push_back(kHapticCapEvent); });
  director->BindSignal(kHapticCompleteEvent, [&] { signals.push_back(kHapticCompleteEvent); });
  auto done = bottle.DoneAnimation->Play({});
  StepUntil([&] { return done.IsCompleted(); }, 3);
  // Comparing the whole list checks the order as well as that each signal came exactly once.
  EXPECT_EQ(signals, (std::vector<std::string>{kHapticCapEvent, kHapticCompleteEvent}));
  EXPECT_TRUE(bottle.DoneAnimation->vfxGlow->isPlaying());
}

TEST_F(SelectionTest, ShowDropsThePictureIntoPlaceAndRestoresThePivot) {
  auto& bottle = AddBottle({1, 0, 0});
  auto show = bottle.ShowAnimation->Play({});
  // The picture must be at zero scale before the first frame, or it would flash at full size.
  EXPECT_EQ(bottle.ShowAnimation->root->localScale(), (Vector3{0, 0, 0}));
  StepUntil([&] { return show.IsCompleted(); }, 3);
  EXPECT_TRUE(show.IsCompletedSuccessfully());
  EXPECT_LT((bottle.ShowAnimation->root->localPosition() - Vector3{0, 0, 0}).Length(), 1e-4f);
  EXPECT_LT((bottle.transform().localScale() - Vector3{1, 1, 1}).Length(), 1e-4f);
  EXPECT_LT((bottle.transform().localPosition() - Vector3{1, 0, 0}).Length(), 1e-4f);
  // The pivot has to be put back at the end, since later animations place and scale the same
  // transform.
  EXPECT_FALSE(bottle.PivotHandler->isPivotChanged());
}

TEST_F(SelectionTest, RevealingMoreLayersThanMarksStopsWhenNoneIsLeft) {
  auto& bottle = AddBottle({0, 0, 0});
  auto& hidden = *bottle.HiddenColorsView;
  // Four layers in a bottle of four give three marks, so the request for five below asks for two
  // more than exist.
  hidden.Initialize(4, 4);
  ASSERT_EQ(hidden.questionInstances().size(), 3u) << "at most capacity - 1 marks";
  auto removed = hidden.PlayAnimationRemoveHiddenColors(5);
  StepUntil([&] { return removed.IsCompleted(); }, 1);
  // Running out of marks is a normal end: the task succeeds instead of failing or waiting for
  // marks that are not there.
  EXPECT_TRUE(removed.IsCompletedSuccessfully());
  EXPECT_TRUE(hidden.questionInstances().empty());
  EXPECT_EQ(hidden.currentAmount(), 0);
}

}  // namespace
}  // namespace puzzle
