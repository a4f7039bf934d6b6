/*
 * Plays whole pours between two bottles on a manually stepped clock and checks their timing, tilt,
 * position and side effects. A pour flies the source to the destination's neck, lowers its fill
 * while the destination's fill animation runs, and brings it back to its start. Prepare sets the
 * start, target, surface and colour that Play then uses, so it comes before each Play. The tests
 * follow the progress through isPouring, startedPours and the returned task, stepping frames until
 * a condition holds or a time limit ends the wait.
 */
#include "puzzle/animation/bottle_water_pour_animation.h"

#include <cmath>

#include "bottle_fixture.h"
#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"

namespace puzzle {
namespace {

using engine::Vector3;

class PourTest : public testing_support::BottleFixture {
 protected:
  // With equal limits the fill takes 0.4 s whatever the number of layers, so the other phases can
  // be timed exactly.
  void SetUp() override {
    settings_.pourConfig.FillDurationMin = 0.4f;
    settings_.pourConfig.FillDurationMax = 0.4f;
  }
  // Sets up a pour of `source` to a neck at world `neck`, as the presenter does.
  void Prepare(RegularBottleView& source, RegularBottleView& destination, Vector3 neck) {
    source.WaterView->SetFillAmount(0.75f);
    // Going from 0.75 to 0.5 pours one slot of four. The surface callback holds the destination by
    // reference and the neck by value, so the destination must outlive the pour.
    source.WaterPourAnimation->SetTargetFillAmount(0.5f, 1)
        .SetTargetWaterFillAnimation(*destination.WaterFillAnimation)
        .SetStartPosition(source.transform().localPosition())
        .SetTargetPosition(neck)
        .SetDestinationWaterSurface(
            destination.transform(),
            [&destination, neck] { return destination.WaterView->GetSurfaceWorldPosition(neck); })
        .SetLiquidColor(engine::Color{1, 0, 0, 1});
  }
};

TEST_F(PourTest, FlightAndReturnTimesFollowTheDistance) {
  struct Case {
    float distance;
    float flight;
    float back;
  };
  // The flight covers 90 units a second and the return 100, neither shorter than 0.25 s. For 45
  // units that gives 0.5 and 0.45. For 10 units both would be near 0.1 and are raised to 0.25. The
  // target's z of 7 adds nothing to the distance.
  for (const Case c : {Case{45, 0.5f, 0.45f}, Case{10, 0.25f, 0.25f}, Case{200, 200 / 90.0f, 2.0f}}) {
    auto& source = AddBottle({0, 0, 0});
    auto& pour = *source.WaterPourAnimation;
    pour.SetStartPosition({0, 0, 0}).SetTargetPosition({c.distance, 0, 7});
    EXPECT_EQ(pour.targetPosition(), (Vector3{c.distance, 0, 0})) << "z is dropped";
    EXPECT_FLOAT_EQ(pour.PrepareDuration(), c.flight) << c.distance;
    EXPECT_FLOAT_EQ(pour.ReturnDuration(), c.back) << c.distance;
  }
}

TEST_F(PourTest, FillTimeComesFromTheCountCurveAndReachesBothBottles) {
  settings_.pourConfig.FillDurationMin = 0.3f;
  settings_.pourConfig.FillDurationMax = 0.9f;
  settings_.pourConfig.FillDurationDependsCount = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  auto& source = AddBottle({0, 0, 0});
  auto& destination = AddBottle({3, 0, 0});
  struct Case {
    int count;
    float fill;
  };
  // The curve maps the count to a share of the range from 0.3 to 0.9. Count 0 gives the minimum
  // and 1 the maximum. Count 3 is past the curve's last key and stays at the maximum.
  for (const Case c : {Case{0, 0.3f}, Case{1, 0.9f}, Case{3, 0.9f}}) {
    source.WaterPourAnimation->SetTargetFillAmount(0.25f, c.count);
    EXPECT_FLOAT_EQ(source.WaterPourAnimation->FillDuration(), c.fill) << c.count;
  }
  Prepare(source, destination, {3, 3.35f, 0});
  // Prepare sets a count of 1, so the count of 2 has to be set after it. Play hands the duration
  // to both fill animations before a frame has run.
  source.WaterPourAnimation->SetTargetFillAmount(0.5f, 2);
  source.WaterPourAnimation->Play({}).Forget();
  EXPECT_FLOAT_EQ(destination.WaterFillAnimation->duration, 0.9f);
  EXPECT_FLOAT_EQ(source.WaterFillAnimation->duration, 0.9f);
}

TEST_F(PourTest, TheLipFacesTheDestinationAndTheTiltLeansToIt) {
  struct Case {
    const char* name;
    Vector3 neck;
    bool left_lip;
  };
  const Case cases[] = {
      {"to the right", {4, 3, 0}, false}, {"straight above", {0, 6, 0}, false}, {"to the left", {-4, 3, 0}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Bottle roots sit 3.35 below the neck position the pour aims at, so the destination is placed
    // by subtracting that height.
    auto& source = AddBottle({0, 0, 0});
    auto& destination = AddBottle(c.neck - Vector3{0, 3.35f, 0});
    Prepare(source, destination, c.neck);
    auto& pour = *source.WaterPourAnimation;
    // The angle is asked for before Play, while the lip is still at its resting position. A target
    // straight above counts as the right side.
    const float angle = pour.GetAngle(
        (c.left_lip ? source.BottleView->LeftLiquidPivot() : source.BottleView->RightLiquidPivot()).position(), 0.5f);
    EXPECT_EQ(angle > 0, c.left_lip) << "counter-clockwise to the left, clockwise to the right";
    auto play = pour.Play({});
    StepUntil([&] { return pour.isPouring(); }, 2);
    const Vector3 lip =
        (c.left_lip ? source.BottleView->LeftLiquidPivot() : source.BottleView->RightLiquidPivot()).position();
    EXPECT_NEAR(lip.x, c.neck.x, 0.02f);
    EXPECT_NEAR(lip.y, c.neck.y + 1, 0.02f) << "the lip ends PrepareOffsetY above the neck";
    // Euler angles are read from 0 to 360, so a counter-clockwise tilt lies below 180 and a
    // clockwise one above it.
    const float z = source.transform().localEulerAngles().z;
    EXPECT_EQ(z > 0 && z < 180, c.left_lip) << z;
    // The midpoint is 60 + 0.75 * 50 = 97.5, so tilts from 47.5 to 147.5 degrees pass in either
    // direction.
    EXPECT_NEAR(std::fabs(angle), 60 + 0.75f * (110 - 60) - 0, 50) << "within the authored range";
    StepUntil([&] { return play.IsCompleted(); }, 5);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_LT((source.transform().localPosition() - Vector3{0, 0, 0}).Length(), 1e-4f);
    EXPECT_EQ(source.LayerHandler->SortingLayerName(), "Bottle");
  }
}

// A pour next to the screen's edge moves over so that the tilted bottle
// stays whole inside the safe area at its pour position, on either side:
// when the stream starts and when the last of its liquid has run out.
TEST_F(PourTest, ThePourPositionKeepsTheBottleInsideTheSafeArea) {
  engine::GameObject* object = engine::GameObject::Create("Camera");
  object->transform().set_position({0, 0, -10});
  auto& camera = object->AddComponent<engine::Camera>();
  camera.set_orthographicSize(5.5f);
  // The visible half width follows from the camera's half height and the screen's aspect, so the
  // cases below stay at the edge on any screen shape.
  const float halfWidth = 5.5f * camera.aspect();
  struct Case {
    const char* name;
    Vector3 source;
    Vector3 neck;
  };
  // The neck is 1.7 units from the edge and the source waits between the two. Tilted towards the
  // neck, the bottle's body reaches back to that edge, so the pour position has to move inwards.
  const Case cases[] = {{"from the left column to its right", {-halfWidth + 0.6f, -3, 0}, {-halfWidth + 1.7f, 0, 0}},
                        {"from the right column to its left", {halfWidth - 0.6f, -3, 0}, {halfWidth - 1.7f, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& source = AddBottle(c.source);
    auto& destination = AddBottle(c.neck - Vector3{0, 3.35f, 0});
    Prepare(source, destination, c.neck);
    auto& pour = *source.WaterPourAnimation;
    const auto expectInside = [&](const char* when) {
      // The bounds are read anew at each call, because the tilt and with it the bottle's width
      // change while the liquid runs out.
      const engine::Bounds glass = source.BottleView->bottleSpriteRenderer->bounds();
      EXPECT_GE(glass.min().x, -halfWidth - 0.01f) << when << ": off the left edge";
      EXPECT_LE(glass.max().x, halfWidth + 0.01f) << when << ": off the right edge";
    };
    auto play = pour.Play({});
    StepUntil([&] { return pour.startedPours() > 0; }, 5);
    // StepUntil also returns when its time is up, so this separates a started pour from a timeout.
    ASSERT_GT(pour.startedPours(), 0);
    expectInside("the stream starts");
    // The source's fill eases down to 0.5, and the small margin accepts the last step's rounding.
    StepUntil([&] { return source.WaterView->GetFillAmount() <= 0.5f + 1e-4f; }, 5);
    expectInside("the liquid has run out");
    StepUntil([&] { return play.IsCompleted(); }, 5);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
  }
}

TEST_F(PourTest, PouringLastsFromTheEndOfTheFlightToTheEndOfTheReturn) {
  auto& source = AddBottle({0, 0, 0});
  auto& destination = AddBottle({45, -3.35f, 0});
  Prepare(source, destination, {45, 0, 0});
  auto& pour = *source.WaterPourAnimation;
  auto waiting = pour.WaitForStartPour();
  auto play = pour.Play({});
  EXPECT_FALSE(pour.isPouring());
  // A value of -1 marks a moment not seen yet, so only the first start and the first end after it
  // are recorded.
  double started = -1, ended = -1, t = 0;
  while (!play.IsCompleted() && t < 5) {
    loop_.StepFrame(kFrame);
    t += kFrame;
    if (pour.isPouring() && started < 0) {
      started = t;
      EXPECT_FALSE(source.ClickHandler->activeSelf());
      // One more frame is stepped because the waiter may resume a frame after the flag changes.
      loop_.StepFrame(kFrame);
      t += kFrame;
      EXPECT_TRUE(waiting.IsCompleted()) << "the destination's wait ends within a frame of the stream's start";
    }
    if (!pour.isPouring() && started >= 0 && ended < 0) ended = t;
  }
  EXPECT_NEAR(started, 0.5, 0.025);
  // Flight 0.5, fill 0.4 and return 0.45 add up to 1.35 s. isPouring therefore stays set through
  // the return, not just while liquid flows.
  EXPECT_NEAR(ended, 0.5 + 0.4 + 0.45, 0.03);
  EXPECT_TRUE(play.IsCompleted());
  EXPECT_TRUE(source.ClickHandler->activeSelf());
  EXPECT_FLOAT_EQ(source.WaterView->GetFillAmount(), 0.5f);
}

TEST_F(PourTest, AWaitQueuedBeforeAPourThatIsAlreadyOverStillEnds) {
  auto& source = AddBottle({0, 0, 0});
  auto& destination = AddBottle({5, -3.35f, 0});
  Prepare(source, destination, {5, 0, 0});
  auto& pour = *source.WaterPourAnimation;
  // The count taken before the pour tells the late wait which start it is after. By then
  // startedPours has passed it, so the wait ends on the next frame instead of hanging until
  // another pour.
  const int queued_at = pour.startedPours();
  auto play = pour.Play({});
  StepUntil([&] { return play.IsCompleted(); }, 5);
  ASSERT_TRUE(play.IsCompleted());
  auto late = pour.WaitForStartPour(queued_at);
  loop_.StepFrame(kFrame);
  EXPECT_TRUE(late.IsCompleted());
}

TEST_F(PourTest, ThePourSoundPlaysOncePerCallback) {
  auto& source = AddBottle({0, 0, 0});
  auto& destination = AddBottle({5, -3.35f, 0});
  int sounds = 0;
  for (int round = 0; round < 2; ++round) {
    Prepare(source, destination, {5, 0, 0});
    // The callback is set in the first round only. A pour uses it up, so the second round must
    // leave the count at 1.
    if (round == 0) source.WaterPourAnimation->SetSfxCallback([&] { ++sounds; });
    auto play = source.WaterPourAnimation->Play({});
    StepUntil([&] { return play.IsCompleted(); }, 5);
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_EQ(sounds, 1) << "round " << round;
  }
}

TEST_F(PourTest, TheStreamAndDropletsRunOnlyDuringThePour) {
  auto& source = AddBottle({0, 0, 0});
  auto& destination = AddBottle({5, -3.35f, 0});
  Prepare(source, destination, {5, 0, 0});
  auto play = source.WaterPourAnimation->Play({});
  StepUntil([&] { return source.WaterPourAnimation->isPouring(); }, 2);
  // One frame after pouring begins gives the stream and the droplets time to appear.
  loop_.StepFrame(kFrame);
  ASSERT_NE(source.PourLineView->instanceLineRenderer(), nullptr);
  EXPECT_TRUE(destination.WaterFillAnimation->dropsParticleSystem->emissionEnabled());
  // The droplets take the liquid colour that Prepare handed to the pour.
  EXPECT_EQ(destination.WaterFillAnimation->dropsParticleSystem->startColor(), (engine::Color{1, 0, 0, 1}));
  StepUntil([&] { return play.IsCompleted(); }, 5);
  EXPECT_FALSE(destination.WaterFillAnimation->dropsParticleSystem->emissionEnabled());
  // The stream's tail runs out with the destination after the source is back.
  StepUntil([&] { return source.PourLineView->instanceLineRenderer() == nullptr; }, 1);
  EXPECT_EQ(source.PourLineView->instanceLineRenderer(), nullptr);
  EXPECT_FALSE(source.PourLineView->isPouring());
}

}  // namespace
}  // namespace puzzle
