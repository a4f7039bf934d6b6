/*
 * Checks a camera's conversions between world, screen and viewport points, its aspect, and which
 * camera counts as main. The fixture's 400 by 800 screen and orthographic size 4, half the view's
 * height, make 8 units span 800 pixels, and the camera at (1, 2, -10) sees that point at the
 * screen's centre. The third number of a screen or viewport point is the distance in front of the
 * camera in world units.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/transform.h"

namespace engine {
namespace {

// The tolerance absorbs float rounding, as the conversions and their inverses work on values up to
// 800.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class CameraTest : public testing::Test {
 protected:
  void SetUp() override {
    loop_.Service<RenderSystem>().set_screen_size({400, 800});
    GameObject* object = GameObject::Create("Camera");
    object->transform().set_position({1, 2, -10});
    camera_ = &object->AddComponent<Camera>();
    camera_->set_orthographicSize(4);  // 100 pixels a unit
  }
  PlayerLoop loop_;
  Camera* camera_ = nullptr;
};

struct ScreenCase {
  Vector3 world;
  Vector3 screen;
};

class CameraScreenPoints : public CameraTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(CameraScreenPoints, WorldToScreenAndBack) {
  const auto& c = GetParam();
  // For the world point (3, 6, 5): x is 200 + (3 - 1) * 100 = 400, y is 400 + (6 - 2) * 100 = 800,
  // and depth is 5 + 10 = 15.
  ExpectNear(camera_->WorldToScreenPoint(c.world), c.screen);
  ExpectNear(camera_->ScreenToWorldPoint(c.screen), c.world);
  ExpectNear(camera_->worldToScreenMatrix().MultiplyPoint3x4(c.world), c.screen);
  ExpectNear(camera_->ScreenToViewportPoint(c.screen), camera_->WorldToViewportPoint(c.world));
}

// The last row lies behind the camera: its depth is -12 + 10 = -2, yet it is converted like the
// others and neither clipped nor mirrored.
INSTANTIATE_TEST_SUITE_P(Points, CameraScreenPoints,
                         testing::Values(ScreenCase{{1, 2, 0}, {200, 400, 10}},         // view centre
                                         ScreenCase{{-1, -2, 0}, {0, 0, 10}},           // bottom left
                                         ScreenCase{{3, 6, 5}, {400, 800, 15}},         // top right, farther
                                         ScreenCase{{1.5f, 1, -12}, {250, 300, -2}}));  // behind the camera

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
  EXPECT_FLOAT_EQ(camera_->aspect(), 0.5f);
  camera_->set_aspect(1);
  // With aspect 1 the view reaches 4 units to each side, so x = 5, 4 units right of the camera,
  // lands on the right edge at 1.
  ExpectNear(camera_->WorldToViewportPoint({5, 2, 0}), {1, 0.5f, 10});
  camera_->ResetAspect();
  EXPECT_FLOAT_EQ(camera_->aspect(), 0.5f);
}

TEST_F(CameraTest, RotatedCameraTurnsTheView) {
  camera_->transform().set_eulerAngles({0, 0, 90});
  // A quarter turn to the left makes world +y the camera's right.
  const Vector3 screen = camera_->WorldToScreenPoint({1, 3, 0});
  // The point is one unit above the camera in the world, which is now one unit to its right: 200 +
  // 100 = 300, with y still at the centre.
  ExpectNear(screen, {300, 400, 10});
  ExpectNear(camera_->ScreenToWorldPoint(screen), {1, 3, 0});
}

TEST_F(CameraTest, MainIsTheEnabledCameraWithTheLowestDepth) {
  EXPECT_EQ(Camera::main(), camera_);
  GameObject* other = GameObject::Create("Other");
  auto& second = other->AddComponent<Camera>();
  second.set_depth(-1);
  EXPECT_EQ(Camera::main(), &second);
  // An inactive object and, below, a disabled component both take their camera out of the choice;
  // with none left the result is null.
  other->SetActive(false);
  EXPECT_EQ(Camera::main(), camera_);
  camera_->set_enabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
