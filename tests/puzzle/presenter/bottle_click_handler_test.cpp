/*
 * Taps a lone bottle through the camera, raycaster and collider, and checks what its click handler
 * passes on. The fixture counts clicks with a listener of its own, and the frames are stepped by
 * hand, so each test decides when a press, a cancellation or a destruction takes effect. One group
 * covers listeners on an active and an inactive handler, the other the ways a WaitClick can end.
 */
#include <gtest/gtest.h>

#include "engine/async/awaitables.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/physics_2d_raycaster.h"
#include "puzzle/presenter/bottle_click_handler.h"

namespace puzzle {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class BottleClickHandlerTest : public ::testing::Test {
 protected:
  BottleClickHandlerTest() {
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->transform().set_position({0, 0, -10});
    camera_ = &camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::Physics2DRaycaster>();
    engine::GameObject* bottle = engine::GameObject::Create("Bottle");
    // TapBottle() aims at the world origin, which lies inside this box.
    bottle->AddComponent<engine::BoxCollider2D>().set_size({1, 3});
    handler_ = &bottle->AddComponent<BottleClickHandler>();
    // Stays subscribed for the whole test, next to any listener a wait adds.
    handler_->OnClicked.Listen([this] { ++clicks_; });
  }
  void TapBottle() {
    const engine::Vector2 at = camera_->WorldToScreenPoint({0, 0, 0}).xy();
    auto& input = loop_.Service<engine::Input>();
    input.QueuePointer(at, true);
    loop_.StepFrame(kFrame);
    input.QueuePointer(at, false);
    loop_.StepFrame(kFrame);
  }

  engine::PlayerLoop loop_;
  engine::LogCapture log_;
  engine::Camera* camera_ = nullptr;
  BottleClickHandler* handler_ = nullptr;
  int clicks_ = 0;
};

TEST_F(BottleClickHandlerTest, PointerClickReachesListenersOnlyWhileActive) {
  TapBottle();
  EXPECT_EQ(clicks_, 1);
  handler_->SetActive(false);
  TapBottle();
  // The count must be 2, not 3, after reactivation: a click missed while inactive is lost, not
  // delivered later.
  EXPECT_EQ(clicks_, 1) << "a deactivated handler receives no clicks";
  handler_->SetActive(true);
  TapBottle();
  EXPECT_EQ(clicks_, 2);
}

TEST_F(BottleClickHandlerTest, WaitClickEndsAfterTheNextClickAndStopsListening) {
  auto wait = handler_->WaitClick({});
  loop_.StepFrames(3, kFrame);
  EXPECT_FALSE(wait.IsCompleted());
  // Taken while the wait is pending, so it includes the wait's own subscription; one less
  // afterwards means just that one was removed.
  const auto listeners = handler_->OnClicked.HandlerCount();
  TapBottle();
  // The awaiting side may finish some frames after the click, so up to three are allowed.
  ASSERT_TRUE(loop_.StepUntil([&] { return wait.IsCompleted(); }, 3, kFrame));
  EXPECT_TRUE(wait.IsCompletedSuccessfully());
  EXPECT_EQ(handler_->OnClicked.HandlerCount(), listeners - 1);
}

// Each row sets exactly one flag, so every ending is tested alone.
struct EndedWait {
  const char* name;
  bool cancel;   // the caller cancels
  bool destroy;  // the bottle goes
};

class EndedWaitTest : public BottleClickHandlerTest, public ::testing::WithParamInterface<EndedWait> {};

TEST_P(EndedWaitTest, WaitClickEndsCancelledWithoutAClick) {
  engine::CancellationTokenSource source;
  auto wait = handler_->WaitClick(source.Token());
  // Lets the wait get under way before it is ended.
  loop_.StepFrame(kFrame);
  if (GetParam().cancel) source.Cancel();
  // handler_ goes with its object, so nothing after this line may use it.
  if (GetParam().destroy) engine::Object::Destroy(&handler_->gameObject());
  ASSERT_TRUE(loop_.StepUntil([&] { return wait.IsCompleted(); }, 3, kFrame));
  EXPECT_TRUE(wait.IsCanceled());
}

INSTANTIATE_TEST_SUITE_P(Ends, EndedWaitTest,
                         ::testing::Values(EndedWait{"Cancelled", true, false}, EndedWait{"BottleGone", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace puzzle
