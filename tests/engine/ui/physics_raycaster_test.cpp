/*
 * Checks ray hits against box and sphere colliders, first by asking Physics directly and then
 * through a camera's PhysicsRaycaster. The base fixture owns the player loop and a log; Make
 * places a collider together with a PointerRecorder writing to that log, and Hits turns a ray's
 * results into names. The derived fixture adds a camera, so that Cast goes from a screen pixel to
 * raycast results and Tap drives the path from queued input to recorded pointer events.
 */
#include "engine/ui/physics_raycaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/quaternion.h"
#include "engine/runtime/world.h"
#include "engine/ui/collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/physics.h"
#include "ui_test_objects.h"

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

class PhysicsTest : public ::testing::Test {
 protected:
  // The World service is requested before a test body creates its first GameObject.
  PhysicsTest() { loop_.Service<World>(); }

  // Returns the collider so that a test can adjust it. Shapes left alone have side 1 or radius
  // 0.5, which the distances below rely on.
  template <class Shape>
  Shape& Make(const std::string& name, Vector3 position) {
    GameObject* object = GameObject::Create(name);
    object->transform().set_position(position);
    object->AddComponent<PointerRecorder>(&log_);
    return object->AddComponent<Shape>();
  }
  // Names of what a ray down +z from (x, y, -10) enters, nearest first.
  std::vector<std::string> Hits(float x, float y, float maxDistance = kInf) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : loop_.Service<Physics>().RaycastAll({{x, y, -10}, {0, 0, 1}}, maxDistance))
      names.push_back(hit.collider->gameObject().name());
    return names;
  }

  PlayerLoop loop_;
  std::vector<std::string> log_;
};

using Names = std::vector<std::string>;

// The farther box is created first, so the order of hits follows distance, not creation. The ball
// of radius 1 is entered at z = -1, 9 from the start at z = -10; the box reaches from z = 4,
// giving 14. At (0.9, 0.9) the ray passes about 1.27 from the ball's centre, yet within the box's
// half side of 1.
TEST_F(PhysicsTest, ARayEntersBoxesAndSpheresNearestFirstAtTheirSurfaces) {
  Make<BoxCollider>("Far box", {0, 0, 5}).set_size({2, 2, 2});
  Make<SphereCollider>("Near ball", {0, 0, 0}).set_radius(1);
  EXPECT_EQ(Hits(0, 0), (Names{"Near ball", "Far box"}));
  const auto hits = loop_.Service<Physics>().RaycastAll({{0, 0, -10}, {0, 0, 1}});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_FLOAT_EQ(hits[0].distance, 9);
  EXPECT_EQ(hits[0].point, (Vector3{0, 0, -1}));
  EXPECT_FLOAT_EQ(hits[1].distance, 14);
  // Beside the ball, through the box's corner region; past both.
  EXPECT_EQ(Hits(0.9f, 0.9f), Names{"Far box"});
  EXPECT_EQ(Hits(1.5f, 0), Names{});
  // Only what lies within the distance.
  EXPECT_EQ(Hits(0, 0, 10), Names{"Near ball"});
}

TEST_F(PhysicsTest, ShapesFollowTheirObjectsScaleTurnAndCentre) {
  BoxCollider& box = Make<BoxCollider>("Box", {0, 0, 0});
  box.transform().set_localScale({4, 1, 1});
  box.transform().set_rotation(Quaternion::Euler({0, 0, 90}));  // its long side now runs along y
  EXPECT_EQ(Hits(0, 1.8f), Names{"Box"});
  EXPECT_EQ(Hits(1.8f, 0), Names{});

  SphereCollider& ball = Make<SphereCollider>("Ball", {10, 0, 0});
  ball.set_center({0, 1, 0});
  ball.transform().set_localScale({1, 3, 1});  // the largest scale: radius 1.5
  // The centre scales too: (10, 3, 0) in the world.
  EXPECT_EQ(Hits(11.4f, 3), Names{"Ball"});
  EXPECT_EQ(Hits(10, 1.4f), Names{});
}

TEST_F(PhysicsTest, NothingBehindTheRayStartInsideOrSwitchedOffIsHit) {
  Make<SphereCollider>("Behind", {0, 0, -20});
  // This box reaches from z = -12 to -8 and so contains the ray's start; a ray that begins inside
  // a shape does not report it.
  Make<BoxCollider>("Around the start", {0, 0, -10}).set_size({4, 4, 4});
  BoxCollider& off = Make<BoxCollider>("Switched off", {0, 0, 3});
  off.set_enabled(false);
  Make<BoxCollider>("Inactive", {0, 0, 6}).gameObject().SetActive(false);
  EXPECT_EQ(Hits(0, 0), Names{});
  off.set_enabled(true);
  EXPECT_EQ(Hits(0, 0), Names{"Switched off"});
  Object::Destroy(&off.gameObject());
  // Destroy is followed by a frame step before the check; the test says nothing about hits between
  // the two.
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(Hits(0, 0), Names{});
}

// A camera looking down +z over a screen of 200 x 100 pixels, 10 x 5 units.
class PhysicsRaycasterTest : public PhysicsTest {
 protected:
  PhysicsRaycasterTest() {
    loop_.Service<RenderSystem>().set_screen_size({200, 100});
    GameObject* object = GameObject::Create("Camera");
    object->transform().set_position({0, 0, -10});
    camera_ = &object->AddComponent<Camera>();
    // This is half the view's height: 5 units over 100 pixels, or 20 pixels per unit. Pixel (140,
    // 70) is therefore (2, 1) in the world.
    camera_->set_orthographicSize(2.5f);
    raycaster_ = &object->AddComponent<PhysicsRaycaster>();
  }
  // Calls the raycaster directly, without a frame step or the event system.
  std::vector<RaycastResult> Cast(Vector2 screen) {
    PointerEventData data;
    data.position = screen;
    std::vector<RaycastResult> results;
    raycaster_->Raycast(data, results);
    return results;
  }
  // Press and release are queued in separate frames at the same position, so the loop handles the
  // press before the release arrives.
  void Tap(Vector2 screen) {
    Input& input = loop_.Service<Input>();
    input.QueuePointer(screen, true);
    loop_.StepFrame(1.0 / 60);
    input.QueuePointer(screen, false);
    loop_.StepFrame(1.0 / 60);
  }

  Camera* camera_ = nullptr;
  PhysicsRaycaster* raycaster_ = nullptr;
};

// The ball's surface at z = -0.5 is 9.5 from the camera, the crate's at z = 3.5 is 13.5. IsAbove
// is checked both ways round, as an ordering that held in both directions could not sort hits.
TEST_F(PhysicsRaycasterTest, HitsUnderThePointerComeNearestFirstAndOnTop) {
  Make<BoxCollider>("Crate", {2, 1, 4});
  Make<SphereCollider>("Ball", {2, 1, 0});
  // (2, 1) in the world is 40 px right of and 20 px above the centre.
  const auto results = Cast({140, 70});
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].gameObject->name(), "Ball");
  EXPECT_EQ(results[0].module, raycaster_);
  EXPECT_FLOAT_EQ(results[0].distance, 9.5f);
  EXPECT_NEAR(results[0].worldPosition.z, -0.5f, 1e-5f);
  EXPECT_TRUE(IsAbove(results[0], results[1]));
  EXPECT_FALSE(IsAbove(results[1], results[0]));
  EXPECT_EQ(results[1].gameObject->name(), "Crate");

  EXPECT_TRUE(Cast({60, 30}).empty());   // over nothing
  EXPECT_TRUE(Cast({260, 70}).empty());  // off the screen
  // The same pixel hit two objects above, so the empty result comes from the disabled camera.
  camera_->set_enabled(false);
  EXPECT_TRUE(Cast({140, 70}).empty());
}

TEST_F(PhysicsRaycasterTest, ATapReachesTheNearestObject) {
  Make<BoxCollider>("Crate", {-2, 0, 4});
  Make<SphereCollider>("Ball", {-2, 0, 0});
  Tap({60, 50});
  // Both objects write to the same log, so an exact match also proves that the crate behind the
  // ball got no event.
  EXPECT_EQ(log_, (Names{"Ball:enter", "Ball:down", "Ball:up", "Ball:click"}));
}

TEST_F(PhysicsRaycasterTest, ATurnedCameraCastsAlongItsView) {
  // Looking down -x from x = 10: screen right is world +z.
  camera_->transform().set_position({10, 0, 0});
  camera_->transform().set_rotation(Quaternion::Euler({0, -90, 0}));
  Make<SphereCollider>("Ball", {0, 0, 2});
  // 40 pixels right of the centre is 2 units, which this camera maps to z = 2, where the ball is.
  // The mirrored pixel 60 maps to z = -2 and misses.
  const auto results = Cast({140, 50});
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NEAR(results[0].distance, 9.5f, 1e-4f);
  EXPECT_TRUE(Cast({60, 50}).empty());
}

}  // namespace
}  // namespace engine
