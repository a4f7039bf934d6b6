/*
 * Plays, samples and looks up named clips on a ClipAnimation and reads the result from the
 * object's local x position. The fixture turns automatic play off before the first frame and adds
 * two clips, one moving x from 0 to 100 and one moving it back. A separate test leaves automatic
 * play on and sees the default clip start.
 */
#include "engine/animation/clip_animation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/transform.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

std::shared_ptr<AnimationClip> MoveX(const char* name, float length, float from, float to) {
  auto clip = std::make_shared<AnimationClip>(name, length);
  clip->SetCurve("localPosition.x", AnimationCurve::Linear(0, from, length, to));
  return clip;
}

class ClipAnimationTest : public ::testing::Test {
 protected:
  ClipAnimationTest() {
    loop_.Service<World>();
    object_ = GameObject::Create("Animated");
    animation_ = &object_->AddComponent<ClipAnimation>();
    // Has to be set before the first frame, as that is when automatic play starts.
    animation_->playAutomatically = false;
    animation_->AddClip(MoveX("Slide", 1, 0, 100), "Slide");
    animation_->AddClip(MoveX("Back", 0.5f, 100, 0), "Back");
    loop_.StepFrame(0);
  }
  [[nodiscard]] float x() const { return object_->transform().localPosition().x; }

  PlayerLoop loop_;
  GameObject* object_ = nullptr;
  ClipAnimation* animation_ = nullptr;
};

TEST_F(ClipAnimationTest, PlaysOneClipByNameToItsEnd) {
  ASSERT_TRUE(animation_->Play("Slide"));
  loop_.StepFrame(0.5);
  EXPECT_NEAR(x(), 50, 1e-3);
  EXPECT_TRUE(animation_->IsPlaying("Slide"));
  ASSERT_TRUE(animation_->Play("Back"));  // stops the other
  EXPECT_FALSE(animation_->IsPlaying("Slide"));
  // 40 frames are about 0.67 s, well past the 0.5 s of Back, so rounding in the 1/60 steps cannot
  // leave it short.
  loop_.StepFrames(40, 1.0 / 60);
  EXPECT_NEAR(x(), 0, 1e-3);
  EXPECT_FALSE(animation_->isPlaying());
}

TEST_F(ClipAnimationTest, SamplesAStateWithoutPlaying) {
  ClipAnimationState* state = animation_->GetState("Slide");
  ASSERT_NE(state, nullptr);
  state->weight = 1;
  state->set_normalizedTime(0.25f);
  state->enabled = true;
  animation_->Sample();
  // Sample has already applied the state; switching it off keeps the 0.5 s frame below from moving
  // x away from 25.
  state->enabled = false;
  EXPECT_NEAR(x(), 25, 1e-3);
  loop_.StepFrame(0.5);
  EXPECT_NEAR(x(), 25, 1e-3);
}

TEST_F(ClipAnimationTest, UnknownNamesAndMissingClips) {
  EXPECT_FALSE(animation_->Play("Nothing"));
  EXPECT_EQ(animation_->GetClip("Nothing"), nullptr);
  EXPECT_EQ(animation_->GetState("Nothing"), nullptr);
  // A null clip is ignored, so only the two from the fixture are counted.
  animation_->AddClip(nullptr, "Null");
  EXPECT_EQ(animation_->clipCount(), 2);
}

TEST(ClipAnimationStart, PlaysItsDefaultClipAutomatically) {
  PlayerLoop loop;
  loop.Service<World>();
  GameObject* object = GameObject::Create("Auto");
  ClipAnimation& animation = object->AddComponent<ClipAnimation>();
  animation.clip = MoveX("Intro", 1, 10, 20);
  // A frame of zero length is enough to start the clip and write its first value, 10.
  loop.StepFrame(0);
  EXPECT_TRUE(animation.IsPlaying("Intro"));
  EXPECT_NEAR(object->transform().localPosition().x, 10, 1e-3);
}

}  // namespace
}  // namespace engine
