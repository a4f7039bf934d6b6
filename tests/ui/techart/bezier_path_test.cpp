/*
 * Checks the geometry of a baked curve, then the component that moves a target along it. Control
 * points with an in and an out handle are baked into evenly spaced points, and lengths, offsets
 * and sub-ranges are tested on paths simple enough to work out by hand. The component tests build
 * the same kind of path from scene objects and step the player loop, because moved points are
 * noticed during a frame. OnChanged is counted to show how often a path is rebuilt.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "ui/techart/bezier_path.h"
#include "ui/techart/ui_follow_path.h"

namespace CalMorren::TechArt {
namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A straight path with its handles on the line, one unit per pixel.
std::unique_ptr<BezierPath> Line(Vector3 from, Vector3 to) {
  // The arguments of SetPoints are points, in handles and out handles. With handles a third of the
  // way along, the curve runs at constant speed: from 0 to 100 they lie at 33.3 and 66.7, so half
  // the parameter is also half the distance.
  auto path = std::make_unique<BezierPath>();
  path->SetPixelsPerUnit(1);
  const Vector3 third = (to - from) / 3;
  path->SetPoints({from, to}, {from - third, to - third}, {from + third, to + third});
  return path;
}

TEST(BezierPathTest, BakesEvenlySpacedPointsAlongTheArc) {
  const auto line = Line({0, 0, 0}, {100, 0, 0});
  BezierPath& path = *line;
  EXPECT_NEAR(path.Length(), 100, 1e-3);
  ASSERT_EQ(path.BakedPoints().size(), 8u);  // ceil(100 / 16) + 1
  // The interval of 16 is an upper limit: 100 is split into 7 equal steps of 14.29 rather than six
  // of 16 and a short rest, so point 3 lies at 42.86.
  for (std::size_t i = 0; i < 8; ++i) ExpectNear(path.BakedPoints()[i], {100.0f / 7 * i, 0, 0});
  ExpectNear(path.Interpolate(0.5f), {50, 0, 0});
  ExpectNear(path.Interpolate(0), {0, 0, 0});
  ExpectNear(path.Interpolate(1), {100, 0, 0});
}

TEST(BezierPathTest, BakedPointsOfACurveAreEvenlySpacedFromEndToEnd) {
  BezierPath path;
  path.SetPixelsPerUnit(1);
  // The middle point's handles, (120, 100) and (280, 100), lie level with it on opposite sides, so
  // the two segments meet without a corner. A corner would shorten the chord across it.
  path.SetPoints({{0, 0, 0}, {200, 100, 0}, {400, 0, 0}}, {{0, 0, 0}, {120, 100, 0}, {400, 80, 0}},
                 {{0, 80, 0}, {280, 100, 0}, {400, 0, 0}});
  const auto& baked = path.BakedPoints();
  const auto n = static_cast<float>(std::ceil(path.Length() / 16));
  ASSERT_EQ(baked.size(), static_cast<std::size_t>(n) + 1);
  ExpectNear(baked.front(), {0, 0, 0});
  ExpectNear(baked.back(), {400, 0, 0});
  const float step = path.Length() / n;
  for (std::size_t i = 1; i < baked.size(); ++i) {
    // Points are spaced by arc length, and a chord is at most as long as its arc. The upper bound
    // therefore allows just for rounding, while the lower one leaves 2% for the bend of the curve.
    const float chord = (baked[i] - baked[i - 1]).Length();
    EXPECT_LE(chord, step * 1.0001f) << i;
    EXPECT_GE(chord, step * 0.98f) << i;
  }
}

TEST(BezierPathTest, RefusesSpacingsThatGiveNoPointCount) {
  const auto line = Line({0, 0, 0}, {100, 0, 0});
  BezierPath& path = *line;
  // Each of these would spoil the count ceil(length / interval): 100 / 0 has no value, 100 / -4 is
  // negative and 100 / infinity gives no steps at all.
  EXPECT_THROW(path.SetBakeInterval(0), std::invalid_argument);
  EXPECT_THROW(path.SetBakeInterval(-4), std::invalid_argument);
  EXPECT_THROW(path.SetBakeInterval(std::numeric_limits<float>::infinity()), std::invalid_argument);
  EXPECT_THROW(path.SetPixelsPerUnit(0), std::invalid_argument);
  // Baking again shows that a refused value was not stored before the throw: the interval is still
  // 16 and the line still has 8 points.
  path.Bake();
  EXPECT_EQ(path.BakeInterval(), 16);
  EXPECT_EQ(path.PixelsPerUnit(), 1);
  EXPECT_EQ(path.BakedPoints().size(), 8u);
}

TEST(BezierPathTest, FewerThanTwoControlPointsGiveAnEmptyPath) {
  BezierPath path;
  int bakes = 0;
  engine::Subscription s = path.OnChanged.Subscribe([&] { ++bakes; });
  // One point makes no segment, yet adding it still bakes and raises OnChanged. Queries then
  // answer with neutral values, zero or the index -1, instead of failing.
  path.AddPoint({5, 5, 0}, {4, 5, 0}, {6, 5, 0});
  EXPECT_EQ(bakes, 1);
  EXPECT_EQ(path.Length(), 0);
  EXPECT_TRUE(path.BakedPoints().empty());
  ExpectNear(path.Interpolate(0.5f), {0, 0, 0});
  EXPECT_EQ(path.GetClosestOffset({5, 5, 0}), 0);
  EXPECT_EQ(path.GetClosestBakedPointIndex({5, 5, 0}), -1);
  // Lists of unequal length: no control points at all.
  path.SetPoints({{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}}, {{0, 0, 0}, {1, 0, 0}});
  EXPECT_TRUE(path.ControlPoints().empty());
  EXPECT_EQ(bakes, 2);
}

TEST(BezierPathTest, SubRangesReuseOneListAndContinueBeyondTheEnds) {
  const auto line = Line({0, 0, 0}, {0, 200, 0});
  BezierPath& path = *line;
  // The full range returns the baked list itself, without a copy. Other ranges share one separate
  // list, so a reference from an earlier call should be read before a different range is
  // requested.
  EXPECT_EQ(&path.GetBakedPoints(0, 1), &path.BakedPoints());

  // A range of zero length gives one point, here at 0.2 * 200 = 40, and not an empty list.
  const auto& single = path.GetBakedPoints(0.2f, 0.2f);
  ASSERT_EQ(single.size(), 1u);
  ExpectNear(single[0], path.Interpolate(0.2f));

  EXPECT_NEAR(path.GetBounds().size().y, 200, 1e-3);
  // Past the end the path goes on as a copy of itself moved by the size of its bounds. Offset 1.1
  // is offset 0.1, y = 20, moved up 200 to 220; in the same way -0.1 is offset 0.9, y = 180, moved
  // down to -20.
  const auto& beyond = path.GetBakedPoints(0.9f, 1.1f);
  EXPECT_EQ(&beyond, &path.GetBakedPoints(0.9f, 1.1f));
  ASSERT_EQ(beyond.size(), 4u);  // ceil(0.2 * 200 / 16) + 1
  ExpectNear(beyond.front(), {0, 180, 0});
  ExpectNear(beyond.back(), {0, 220, 0});  // the start of the path, 200 up

  const auto& before = path.GetBakedPoints(-0.1f, 0);
  ExpectNear(before.front(), {0, -20, 0});  // the end of the path, 200 down
}

TEST(BezierPathTest, ClosestOffsetProjectsOntoTheNearestBakedSegment) {
  const auto line = Line({0, 0, 0}, {100, 0, 0});
  const BezierPath& path = *line;
  struct Case {
    Vector3 point;
    float offset;
  };
  // x = 50 lies between the baked points at 42.86 and 57.14, so choosing the nearest baked point
  // would give 0.43 or 0.57; projecting onto the segment gives 0.5. The last two cases lie beyond
  // the ends and are held at 0 and 1.
  const Case cases[] = {{{50, 10, 0}, 0.5f}, {{30, -4, 0}, 0.3f}, {{-20, 5, 0}, 0}, {{140, 0, 0}, 1}};
  for (const Case& c : cases)
    EXPECT_NEAR(path.GetClosestOffset(c.point), c.offset, 1e-4) << c.point.x << "," << c.point.y;
}

TEST(BezierPathTest, ProjectionIgnoresDepthForTheLineLength) {
  ExpectNear(BezierPath::GetProjectedPoint({0, 0, 0}, {10, 0, 0}, {4, 3, 0}), {4, 0, 0});
  // The ends differ in z alone, so the line has no length in x and y. The start is returned, as
  // there is nothing to divide by.
  ExpectNear(BezierPath::GetProjectedPoint({1, 1, 0}, {1, 1, 5}, {9, 9, 9}), {1, 1, 0});
}

// Two straight segments, 100 and 200 long, with their handles on the points.
std::unique_ptr<BezierPath> ThreePointLine() {
  auto path = std::make_unique<BezierPath>();
  path->SetPixelsPerUnit(1);
  const std::vector<Vector3> points{{0, 0, 0}, {100, 0, 0}, {300, 0, 0}};
  // With handles on the points the segments are straight but run at uneven speed: a quarter of the
  // parameter covers 15.6% of the distance. Even spacing has to come from the measured length.
  path->SetPoints(points, points, points);
  return path;
}

TEST(BezierPathTest, InterpolatesBetweenControlPoints) {
  const auto path = ThreePointLine();
  EXPECT_NEAR(path->GetLenghtBetweenControlPoints(0, 1), 100, 1e-3);
  EXPECT_NEAR(path->GetLenghtBetweenControlPoints(0, 2), 300, 1e-3);
  ExpectNear(path->InterpolateBetweenControlPoints(1, 2, 0.5f), {200, 0, 0}, 1e-2f);
  ExpectNear(path->InterpolateBetweenControlPoints(0, 1, 0.5f), {50, 0, 0}, 1e-2f);
  // Equal indices span no length, so the result is control point 2 itself, at x = 300.
  ExpectNear(path->InterpolateBetweenControlPoints(2, 2, 0.5f), {300, 0, 0});
}

TEST(BezierPathTest, ControlPointIndicesPastTheEndsCountOnlyTheSegmentsThere) {
  const auto path = ThreePointLine();
  EXPECT_NEAR(path->GetLenghtBetweenControlPoints(1, 5), 200, 1e-3);
  EXPECT_NEAR(path->GetLenghtBetweenControlPoints(-3, 1), 100, 1e-3);
  ExpectNear(path->InterpolateBetweenControlPoints(1, 7, 1), {300, 0, 0}, 1e-2f);
  // Index 9 counts as the last point, 2, so the range is the whole path of 300 and half of it is
  // 150.
  ExpectNear(path->InterpolateBetweenControlPoints(0, 9, 0.5f), {150, 0, 0}, 1e-2f);
}

class UIFollowPathTest : public ::testing::Test {
 protected:
  UIFollowPathTest() { loop_.Service<engine::World>(); }

  UIFollowPathControlPoint& Point(Vector3 at) {
    auto* object = engine::GameObject::Create("Point");
    object->transform().set_position(at);
    return object->AddComponent<UIFollowPathControlPoint>();
  }

  engine::PlayerLoop loop_;
};

TEST_F(UIFollowPathTest, MovesItsTargetAndFollowsMovedControlPoints) {
  auto& a = Point({0, 0, 0});
  auto& b = Point({100, 0, 0});
  // Handles are offsets from their point, so b's in handle lies at x = 70. The curve 0, 30, 70,
  // 100 is symmetrical, which puts its middle at 50.
  a.SetOutHandle({30, 0, 0});
  b.SetInHandle({-30, 0, 0});
  auto* target = engine::GameObject::Create("Target");
  auto* holder = engine::GameObject::Create("Path");
  // The holder stays inactive until the control points are set, so the component first becomes
  // active with a complete list.
  holder->SetActive(false);
  auto& follow = holder->AddComponent<UIFollowPath>();
  follow.SetControlPoints({&a, &b});
  holder->SetActive(true);
  follow.SetTarget(&target->transform());
  follow.SetTargetTime(0.5f);
  loop_.StepFrame(1.0 / 60);
  ExpectNear(target->transform().position(), {50, 0, 0}, 0.05f);

  int bakes = 0;
  engine::Subscription s = follow.Path().OnChanged.Subscribe([&] { ++bakes; });
  b.transform().set_position({100, 100, 0});
  loop_.StepFrame(1.0 / 60);  // the point notices in late update
  EXPECT_EQ(bakes, 3);        // Clear and one bake per point added
  // The path was rebuilt late in the previous frame, so the target needs one more to follow. The
  // middle of the new curve is at y = (3 * 100 + 100) / 8 = 50; the check is content with more
  // than 10.
  loop_.StepFrame(1.0 / 60);
  EXPECT_GT(target->transform().position().y, 10);

  // A null target is ignored and the earlier one stays.
  follow.SetTarget(nullptr);
  EXPECT_EQ(follow.Target(), &target->transform());
}

TEST_F(UIFollowPathTest, HandlesStayMirroredAndRebuildThePathOnce) {
  auto& a = Point({0, 0, 0});
  auto& b = Point({0, 100, 0});
  auto* holder = engine::GameObject::Create("Path");
  holder->SetActive(false);
  auto& follow = holder->AddComponent<UIFollowPath>();
  follow.SetControlPoints({&a, &b});
  holder->SetActive(true);
  // Counts a rebuild by its Clear, the one moment when OnChanged finds no control points; the
  // bakes that follow for the added points add 0. Writing one handle changes both, and this shows
  // that the pair costs a single rebuild, made without waiting for a frame.
  int rebuilds = 0;
  engine::Subscription s =
      follow.Path().OnChanged.Subscribe([&] { rebuilds += follow.Path().ControlPoints().empty(); });
  a.SetInHandle({0, 5, 0});
  EXPECT_EQ(a.OutHandle(), (Vector3{0, -5, 0}));
  EXPECT_EQ(rebuilds, 1);
  b.SetOutHandle({2, 0, 0});
  EXPECT_EQ(b.InHandle(), (Vector3{-2, 0, 0}));
}

TEST_F(UIFollowPathTest, ClampedModeAtTheLastIndexSitsOnTheLastControlPoint) {
  auto& a = Point({0, 0, 0});
  auto& b = Point({100, 0, 0});
  auto& c = Point({100, 80, 0});
  auto* target = engine::GameObject::Create("Target");
  auto* holder = engine::GameObject::Create("Path");
  holder->SetActive(false);
  auto& follow = holder->AddComponent<UIFollowPath>();
  follow.SetControlPoints({&a, &b, &c});
  follow.mode = FollowMode::ClampedIndex;
  follow.startPointIndex = 2;
  follow.endPointIndex = 2;
  holder->SetActive(true);
  // No frame is stepped, so setting the target must also place it. Start and end are both index 2,
  // a range without length, which has to give the last control point.
  follow.SetTarget(&target->transform());
  ExpectNear(target->transform().position(), {100, 80, 0});
}

}  // namespace
}  // namespace CalMorren::TechArt
