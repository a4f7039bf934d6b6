/*
 * Tweens a child object's transform and reads the result back partway and at the end. The fixture
 * makes a parent and a child, so local and world coordinates can differ. Moves, rotations, scales,
 * punches and Bezier paths each run on the manual clock with linear easing, and the punch's wave
 * function is also checked directly. The last test destroys an object and checks which tweens end
 * with it.
 */
#include "engine/tween/transform_tweens.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/game_object.h"
#include "engine/tween/tween_fixture.h"
#include "engine/tween/value_tween.h"

namespace engine::tween {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, const char* what, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class TransformTweensTest : public TweenTest {
 protected:
  GameObject& parent = *GameObject::Create("Parent");
  GameObject& object = *GameObject::Create("Bottle", &parent.transform());
  Transform& transform = object.transform();
};

TEST_F(TransformTweensTest, MovesInLocalAndWorldSpace) {
  // The offset parent separates the two spaces: the child's local (0, 4, 0) is (10, 4, 0) in the
  // world. Moving to world x 20 therefore passes 15 halfway and ends at local x 10.
  parent.transform().set_position({10, 0, 0});
  Tween local = LocalMove(transform, {0, 4, 0}, 1);
  loop.StepFrame(0.5);
  ExpectNear(transform.localPosition(), {0, 2, 0}, "local halfway");
  // The transform becomes the tween's target without a SetTarget call.
  EXPECT_EQ(local.target(), &transform);
  loop.StepFrame(0.5);

  Move(transform, {20, 4, 0}, 1);
  loop.StepFrame(0.5);
  ExpectNear(transform.position(), {15, 4, 0}, "world halfway");
  loop.StepFrame(0.5);
  ExpectNear(transform.localPosition(), {10, 4, 0}, "world end in local terms");
}

TEST_F(TransformTweensTest, LocalRotateTakesTheShortestWay) {
  struct Case {
    float from, to, halfway;
  };
  // The turn is the difference brought within half a circle: 30 to 300 is 270 forward but 90 back,
  // so halfway is 30 - 45 = -15, read as 345.
  const std::vector<Case> cases = {{350, 10, 0}, {10, 350, 0}, {0, 90, 45}, {30, 300, 345}, {0, -90, 315}};
  for (const Case& c : cases) {
    transform.set_localEulerAngles({0, 0, c.from});
    LocalRotate(transform, {0, 0, c.to}, 1);
    loop.StepFrame(0.5);
    const float z = transform.localEulerAngles().z;
    // The remainder folds the difference into -180 to 180, so a reading of 359.999 counts as 0.001
    // away from 0 instead of almost a full turn.
    const float off = std::fabs(std::remainder(z - c.halfway, 360.0f));
    EXPECT_LT(off, 1e-2f) << c.from << " -> " << c.to << " read " << z;
    // The second half ends this tween before the next case sets new angles on the same transform.
    loop.StepFrame(0.5);
  }
}

TEST_F(TransformTweensTest, ScaleAndPunchScale) {
  transform.set_localScale({2, 2, 2});
  Scale(transform, {4, 0, 2}, 1);
  loop.StepFrame(0.25);
  ExpectNear(transform.localScale(), {2.5f, 1.5f, 2}, "scale quarter");
  // The scale tween must be over before the reset below, or it would keep writing to the same
  // scale as the punch.
  loop.StepFrame(1);

  transform.set_localScale({1, 1, 1});
  Tween punch = PunchScale(transform, {1.2f, 1.2f, 1.2f}, 0.3f, 5, 1);
  bool went_beyond = false;
  bool went_below = false;
  // The frame limit stops the loop even if the punch never ends; the IsActive check afterwards
  // would then fail.
  for (int frame = 0; frame < 30 && punch.IsActive(); ++frame) {
    loop.StepFrame(0.01);
    // Frames need not hit the peaks, so the bounds are loose. The first frame, at t = 1/30,
    // already gives about 1 + 1.2 * 0.84 = 2.0.
    went_beyond |= transform.localScale().x > 1.5f;
    went_below |= transform.localScale().x < 0.7f;
  }
  EXPECT_FALSE(punch.IsActive());
  EXPECT_TRUE(went_beyond);
  EXPECT_TRUE(went_below);  // elasticity 1 swings past the start too
  ExpectNear(transform.localScale(), {1, 1, 1}, "punch settles where it began");
}

TEST(PunchWave, SwingsFadeAndElasticityLimitsTheBackSwing) {
  struct Case {
    float t;
    int vibrato;
    float elasticity;
    float expected;
  };
  // The values fit sin(2 * pi * vibrato * t) * (1 - t), with negative swings multiplied by
  // elasticity. At 0.15 with vibrato 5 the sine is -1 and the fade 0.85, so elasticity 0.5 gives
  // -0.425 and 0 gives no back swing.
  const std::vector<Case> cases = {
      {0, 5, 1, 0},          {1, 5, 1, 0},     {0.05f, 5, 1, 0.95f},  // first peak: sin = 1
      {0.15f, 5, 1, -0.85f}, {0.15f, 5, 0, 0}, {0.15f, 5, 0.5f, -0.425f}, {0.25f, 1, 1, 0.75f}, {0.5f, 2, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(detail::PunchWave(c.t, c.vibrato, c.elasticity), c.expected, 1e-5f)
        << "t=" << c.t << " vibrato " << c.vibrato << " elasticity " << c.elasticity;
}

TEST_F(TransformTweensTest, BezierPathFollowsTheSampledCurveAtEvenSpeed) {
  parent.transform().set_position({0, 0, 0});
  transform.set_position({0, 0, 0});
  // Both control points at (5, 10): a symmetric arch ending at (10, 0).
  Tween path = BezierPath(transform, {5, 10, 0}, {5, 10, 0}, {10, 0, 0}, 1, 10);
  loop.StepFrame(0.5);
  // At the curve's midpoint x = (3 * 5 + 3 * 5 + 10) / 8 = 5 and y = (3 * 10 + 3 * 10) / 8 = 7.5;
  // by symmetry this is also half the length.
  ExpectNear(transform.position(), {5, 7.5f, 0}, "the arch's top at half the length");
  loop.StepFrame(0.5);
  ExpectNear(transform.position(), {10, 0, 0}, "end");
  EXPECT_FALSE(path.IsActive());

  // A straight path moves at an even speed however the controls bunch up.
  transform.set_position({0, 0, 0});
  BezierPath(transform, {0, 0, 0}, {0, 0, 0}, {8, 0, 0}, 1, 10);
  // The raw curve is x = 8 * t^3, only 0.125 at a quarter. Moving by length gives 8 * 0.25 = 2.
  loop.StepFrame(0.25);
  EXPECT_NEAR(transform.position().x, 2, 0.05f);
}

TEST_F(TransformTweensTest, DestroyingALinkedObjectKillsItsTweens) {
  GameObject& other = *GameObject::Create("Other");
  float value = 0;
  bool value_killed = false;
  Tween linked_value =
      To([&] { return value; }, [&](float v) { value = v; }, 1, 1).SetLink(object).OnKill([&] { value_killed = true; });
  Sequence linked_sequence = Sequence::Create().Append(To([] { return 0.0f; }, [](float) {}, 1, 1)).SetLink(object);
  Tween own_move = LocalMove(transform, {5, 0, 0}, 1);  // bound to its transform, no link
  Tween unrelated = LocalMove(other.transform(), {5, 0, 0}, 1);
  loop.StepFrame(0.25);

  Object::Destroy(&object);
  loop.StepFrame(0.25);
  EXPECT_FALSE(linked_value.IsActive());
  EXPECT_TRUE(value_killed);
  EXPECT_FALSE(linked_sequence.IsActive());
  // The value keeps what the first frame gave it, so the frame after the destroy did not advance
  // the linked tween.
  EXPECT_NEAR(value, 0.25f, 1e-5f);
  loop.StepFrame(0.25);
  EXPECT_FALSE(own_move.IsActive());  // its transform is gone
  EXPECT_TRUE(unrelated.IsActive());
  ExpectNear(other.transform().localPosition(), {3.75f, 0, 0}, "unrelated keeps moving");
}

}  // namespace
}  // namespace engine::tween
