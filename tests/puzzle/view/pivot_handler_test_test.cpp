/*
 * Drives PivotHandlerTest with simulated key presses and checks the effect on the PivotHandler
 * beside it. P moves the bottle's object to pivotTransform while the picture keeps its place in
 * the world, and R restores the first layout.
 */
#include "puzzle/view/pivot_handler_test.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "puzzle/view/pivot_handler.h"

namespace puzzle {
namespace {

using engine::Vector3;

// A bottle view's tree: the handler's object, the child carrying the
// picture, and a lip to turn about.
class PivotHandlerTestTest : public testing::Test {
 protected:
  void SetUp() override {
    bottle_ = engine::GameObject::Create("Bottle");
    bottle_->transform().set_position({2, 1, 0});
    picture_ = &engine::GameObject::Create("Picture", &bottle_->transform())->transform();
    lip_ = &engine::GameObject::Create("Lip", picture_)->transform();
    lip_->set_localPosition({0.5f, 3, 0});
    handler_ = &bottle_->AddComponent<PivotHandler>();
    handler_->pivot = picture_;
    keys_ = &bottle_->AddComponent<PivotHandlerTest>();
    keys_->pivotTransform = lip_;
  }
  // Takes two frames, one with the key down and one with it up, so that the key is released again
  // before the next press.
  void Press(engine::KeyCode key) {
    auto& input = loop_.Service<engine::Input>();
    input.QueueKey(key, true);
    loop_.StepFrame(1.0 / 60);
    input.QueueKey(key, false);
    loop_.StepFrame(1.0 / 60);
  }

  engine::PlayerLoop loop_;
  engine::GameObject* bottle_ = nullptr;
  engine::Transform* picture_ = nullptr;
  engine::Transform* lip_ = nullptr;
  PivotHandler* handler_ = nullptr;
  PivotHandlerTest* keys_ = nullptr;
};

TEST_F(PivotHandlerTestTest, PMovesThePivotToTheTransformAndRPutsItBack) {
  Press(engine::KeyCode::P);
  EXPECT_TRUE(handler_->isPivotChanged());
  // The lip's world position: the bottle at (2, 1) plus the lip's local (0.5, 3), with the picture
  // adding nothing.
  EXPECT_EQ(bottle_->transform().position(), (Vector3{2.5f, 4, 0}));
  EXPECT_EQ(picture_->position(), (Vector3{2, 1, 0}));  // the picture stays

  Press(engine::KeyCode::R);
  EXPECT_FALSE(handler_->isPivotChanged());
  EXPECT_EQ(bottle_->transform().position(), (Vector3{2, 1, 0}));
  // After P the picture had to sit at local (-0.5, -3) to stay in place; R must clear that offset
  // too.
  EXPECT_EQ(picture_->localPosition(), (Vector3{0, 0, 0}));
}

// Q is pressed while pivotTransform is still set, so the key alone explains that nothing moves. P
// is then pressed with it null, which must be ignored.
TEST_F(PivotHandlerTestTest, OtherKeysAndAMissingPivotTransformLeaveThePivot) {
  Press(engine::KeyCode::Q);
  EXPECT_FALSE(handler_->isPivotChanged());
  keys_->pivotTransform = nullptr;
  Press(engine::KeyCode::P);
  EXPECT_FALSE(handler_->isPivotChanged());
  EXPECT_EQ(bottle_->transform().position(), (Vector3{2, 1, 0}));
}

}  // namespace
}  // namespace puzzle
