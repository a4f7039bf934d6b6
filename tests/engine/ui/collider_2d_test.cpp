/*
 * Checks point queries against 2D colliders. A parameterized test adds one shape to a moved,
 * scaled and turned object, then asks Physics2D, through the current PlayerLoop, how many
 * colliders cover a world point. A second test follows one box through disabling, enabling and
 * destruction. Each test builds its own PlayerLoop before it creates objects.
 */
#include "engine/ui/collider_2d.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/ui/physics_2d.h"

namespace engine {
namespace {

struct ShapeCase {
  const char* name;
  std::function<void(GameObject&)> add;
  Vector2 point;  // world; the object sits at (10, 0), scaled 2x, turned 90°
  bool inside;
};
class ColliderShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ColliderShapeTest, ContainsPoint) {
  LogCapture log;
  PlayerLoop loop;
  GameObject* object = GameObject::Create("Shape");
  object->transform().set_position({10, 0, 3});
  object->transform().set_localScale({2, 2, 1});
  object->transform().set_localEulerAngles({0, 0, 90});
  GetParam().add(*object);
  const auto hits = PlayerLoop::Current().Service<Physics2D>().OverlapPointAll(GetParam().point);
  EXPECT_EQ(hits.size(), GetParam().inside ? 1u : 0u);
}

void Box(GameObject& o) {
  auto& box = o.AddComponent<BoxCollider2D>();
  // Centred on (10, 0), it covers x 9 to 11 and y -4 to 4. So (10.5, 3.5) is inside, while (13, 0)
  // would be inside only without the turn.
  box.set_size({4, 1});  // 8 x 2 in the world, turned upright
}
void Circle(GameObject& o) {
  auto& circle = o.AddComponent<CircleCollider2D>();
  circle.set_radius(1);
  // Scale doubles the radius to 2: (10, 3.5) is 1.5 from the centre, (10, -0.5) is 2.5.
  circle.set_offset({1, 0});  // the centre lands at (10, 2)
}
// In the world the corners are (10, 0), (10, 4) and (6, 0). The point (7.5, 3) fits their bounding
// box but lies beyond the slanted edge.
void Triangle(GameObject& o) { o.AddComponent<PolygonCollider2D>().set_points({{0, 0}, {2, 0}, {0, 2}}); }

INSTANTIATE_TEST_SUITE_P(Shapes, ColliderShapeTest,
                         ::testing::Values(ShapeCase{"BoxUprightInside", Box, {10.5f, 3.5f}, true},
                                           ShapeCase{"BoxWidthNowVertical", Box, {13, 0}, false},
                                           ShapeCase{"CircleAtItsOffset", Circle, {10, 3.5f}, true},
                                           ShapeCase{"CircleAtTheOrigin", Circle, {10, -0.5f}, false},
                                           ShapeCase{"TriangleInside", Triangle, {9, 1}, true},
                                           ShapeCase{"TriangleBeyondTheSlope", Triangle, {7.5f, 3}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Physics2DRegistry, DisabledAndDestroyedCollidersLeave) {
  LogCapture log;
  PlayerLoop loop;
  GameObject* object = GameObject::Create("Box");
  auto& box = object->AddComponent<BoxCollider2D>();
  EXPECT_EQ(PlayerLoop::Current().Service<Physics2D>().OverlapPointAll({0, 0}).size(), 1u);
  box.set_enabled(false);
  EXPECT_TRUE(PlayerLoop::Current().Service<Physics2D>().OverlapPointAll({0, 0}).empty());
  // Enabled again first, so that the empty list below is due to destruction. The list is read
  // after a frame step, by which time Destroy has taken effect.
  box.set_enabled(true);
  Object::Destroy(object);
  loop.StepFrame(1.0 / 60);
  EXPECT_TRUE(PlayerLoop::Current().Service<Physics2D>().colliders().empty());
}

}  // namespace
}  // namespace engine
