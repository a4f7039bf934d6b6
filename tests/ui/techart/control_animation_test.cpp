/*
 * Drives buttons and toggles through pointer calls and property changes, and checks which of four
 * clips plays on the object and when. Time moves in frames of 0.01 s, so frame counts can be
 * compared directly with clip lengths. The fixture's Playing() reads animation_, which a derived
 * fixture or the test itself must set first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/pointer_event_data.h"
#include "ui/techart/button_animation.h"
#include "ui/techart/toggle_animation.h"

namespace CalMorren::UI {
namespace {

std::shared_ptr<engine::AnimationClip> Look(const char* name, float length, float scale) {
  auto clip = std::make_shared<engine::AnimationClip>(name, length);
  // The curve has the same value at both ends, so the scale tells which look was applied last,
  // however far the clip has run.
  clip->SetCurve("localScale.x", engine::AnimationCurve::Linear(0, scale, length, scale));
  return clip;
}

ControlClips Clips() {
  // The clips are told apart by position, so the order matters. Active and Normal last 0.2 s,
  // Disabled and Enabled 0.1 s; the waits in the tests are built on these lengths.
  return {Look("Active", 0.2f, 0.9f), Look("Normal", 0.2f, 1), Look("Disabled", 0.1f, 0.5f), Look("Enabled", 0.1f, 1)};
}

class ControlAnimationTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.01;

  ControlAnimationTest() { loop_.Service<engine::World>(); }

  [[nodiscard]] std::string Playing() const {
    for (const char* name : {"Active", "Normal", "Disabled", "Enabled"})
      if (animation_->IsPlaying(name)) return name;
    return "";
  }

  engine::PlayerLoop loop_;
  engine::ClipAnimation* animation_ = nullptr;
  engine::PointerEventData pointer_;
};

class ButtonAnimationTest : public ControlAnimationTest {
 protected:
  ButtonAnimationTest() {
    object_ = engine::GameObject::Create("Button");
    button_ = &object_->AddComponent<CalmorrenButton>();
    object_->AddComponent<ButtonAnimation>(Clips());
    animation_ = object_->GetComponent<engine::ClipAnimation>();
    loop_.StepFrame(kFrame);
  }
  engine::GameObject* object_ = nullptr;
  CalmorrenButton* button_ = nullptr;
};

TEST_F(ButtonAnimationTest, APressThatLeavesAndEndsOutsidePlaysNothingOnRelease) {
  EXPECT_FLOAT_EQ(object_->transform().localScale().x, 1);  // posed at start
  button_->OnPointerDown(pointer_);
  EXPECT_EQ(Playing(), "Active");
  button_->OnPointerExit(pointer_);
  EXPECT_TRUE(button_->FingerMovedOutWhilePressed);
  EXPECT_EQ(Playing(), "Normal");
  // 0.3 s lets the 0.2 s Normal clip run out. Without this wait, the clip still playing from the
  // exit would hide whether the release started one.
  loop_.StepFrames(30, kFrame);
  button_->OnPointerUp(pointer_);
  EXPECT_EQ(Playing(), "");
  EXPECT_FALSE(button_->FingerMovedOutWhilePressed);
}

TEST_F(ButtonAnimationTest, APressThatLeavesAndComesBack) {
  button_->OnPointerDown(pointer_);
  button_->OnPointerExit(pointer_);
  EXPECT_EQ(Playing(), "Normal");
  // The press is still held, so coming back shows the pressed look again and the release then
  // plays Normal as after an ordinary press.
  button_->OnPointerEnter(pointer_);
  EXPECT_EQ(Playing(), "Active");
  button_->OnPointerUp(pointer_);
  EXPECT_EQ(Playing(), "Normal");
}

TEST_F(ButtonAnimationTest, InteractableChangesWaitForThePressedClip) {
  button_->set_interactable(false);
  // The change waits for the length of the Active clip, 0.2 s, even though no press came before
  // it. At 0.19 s nothing plays yet; at 0.21 s Disabled has started.
  loop_.StepFrames(19, kFrame);
  EXPECT_EQ(Playing(), "");
  loop_.StepFrames(2, kFrame);
  EXPECT_EQ(Playing(), "Disabled");
  button_->set_interactable(true);
  loop_.StepFrames(21, kFrame);
  EXPECT_EQ(Playing(), "Enabled");
}

TEST_F(ButtonAnimationTest, ReEnablingPosesAtOnceWithoutPlaying) {
  button_->set_interactable(false);
  loop_.StepFrames(40, kFrame);
  object_->SetActive(false);
  object_->SetActive(true);
  EXPECT_EQ(Playing(), "");
  // 0.5 is the scale of the Disabled look: activating the object applies the pose directly, with
  // no clip playing.
  EXPECT_FLOAT_EQ(object_->transform().localScale().x, 0.5f);
}

TEST(CalmorrenButtonTest, ReportsInteractableOnItsFirstStateAndEveryDisabledOne) {
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  auto& button = engine::GameObject::Create("B")->AddComponent<CalmorrenButton>();
  std::string log;
  // Subscribed after the component was added, so a report made during creation is not in the log.
  // The five calls below must add up to one false followed by one true, with no repeats.
  auto heard = button.onSetInteractable.Subscribe([&log](bool value) { log += value ? "+" : "-"; });
  button.set_interactable(false);
  button.set_interactable(false);
  button.set_interactable(true);
  button.gameObject().SetActive(false);
  button.gameObject().SetActive(true);
  EXPECT_EQ(log, "-+");
}

TEST_F(ControlAnimationTest, AToggleMadeNonInteractableWhileOnWaitsItsOnClipAndATenth) {
  engine::GameObject* object = engine::GameObject::Create("Toggle");
  auto& toggle = object->AddComponent<CalmorrenToggle>();
  object->AddComponent<ToggleAnimation>(Clips());
  animation_ = object->GetComponent<engine::ClipAnimation>();
  loop_.StepFrames(30, kFrame);  // the first state's report has played out
  toggle.set_isOn(true);
  EXPECT_EQ(Playing(), "Active");
  loop_.StepFrames(30, kFrame);
  // The wait is the 0.2 s Active clip plus 0.1 s. After 29 frames, 0.29 s, Disabled must not play
  // yet; after 31 it must.
  toggle.set_interactable(false);
  loop_.StepFrames(29, kFrame);
  EXPECT_NE(Playing(), "Disabled");
  loop_.StepFrames(2, kFrame);
  EXPECT_EQ(Playing(), "Disabled");
  // Turning the toggle off takes effect at once, though it is not interactable and the Disabled
  // clip is still running.
  toggle.set_isOn(false);
  EXPECT_EQ(Playing(), "Normal");
}

}  // namespace
}  // namespace CalMorren::UI
