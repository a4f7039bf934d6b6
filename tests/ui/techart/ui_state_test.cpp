/*
 * Tests a keyed state switch that either toggles objects at once or, when given an animation
 * component, plays the old state's out-clip and then the new state's in-clip. Callbacks append to
 * a log, whose order shows when each switch finished. Time advances in steps of one millisecond,
 * so the waits between clips can be checked closely.
 */
#include "ui/techart/ui_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"

namespace CalMorren::UI {
namespace {

// Missing is deliberately left out of the fixture's keys.
enum class Look { Idle, Busy, Done, Missing };

std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length) {
  return std::make_shared<engine::AnimationClip>(name, length);
}

class UIStateTest : public ::testing::Test {
 protected:
  static constexpr double kMs = 0.001;

  UIStateTest() {
    loop_.Service<engine::World>();
    host_ = engine::GameObject::Create("Host");
    animation_ = &host_->AddComponent<engine::ClipAnimation>();
    // Clips must start only through SetState, otherwise Playing() could report one that no switch
    // began.
    animation_->playAutomatically = false;
    for (const char* name : {"spinner", "tick", "shared"}) objects_.push_back(engine::GameObject::Create(name));
    // Keys and values are parallel lists. Each value holds the objects to show, the in-clip and
    // the out-clip, and either clip may be null.
    state_.keys = {Look::Idle, Look::Busy, Look::Done};
    state_.values = {
        {{objects_[2]}, nullptr, nullptr},
        {{objects_[0], objects_[2]}, Clip("BusyIn", 0.3f), Clip("BusyOut", 2.0f)},
        {{objects_[1]}, Clip("DoneIn", 0), nullptr},
    };
    loop_.StepFrame(0);
  }

  std::function<void()> Note(std::string what) {
    return [this, what = std::move(what)] { log_.push_back(what); };
  }
  // Steps the loop in 1 ms frames.
  void Wait(int ms) { loop_.StepFrames(ms, kMs); }
  [[nodiscard]] std::string Playing() const {
    for (const char* name : {"BusyIn", "BusyOut", "DoneIn"})
      if (animation_->IsPlaying(name)) return name;
    return "";
  }

  engine::PlayerLoop loop_;
  engine::GameObject* host_ = nullptr;
  engine::ClipAnimation* animation_ = nullptr;
  std::vector<engine::GameObject*> objects_;
  UIState<Look> state_;
  std::vector<std::string> log_;
};

TEST_F(UIStateTest, WithoutAComponentSwitchesActiveFlagsAtOnce) {
  state_.SetState(Look::Idle, nullptr, Note("idle"));  // the default key still runs first
  EXPECT_EQ(log_, std::vector<std::string>{"idle"});
  EXPECT_FALSE(objects_[0]->activeSelf());
  EXPECT_TRUE(objects_[2]->activeSelf());
  state_.SetState(Look::Busy, nullptr, Note("busy"));
  EXPECT_TRUE(objects_[0]->activeSelf());
  EXPECT_FALSE(objects_[1]->activeSelf());
  EXPECT_TRUE(objects_[2]->activeSelf());  // in both states
  // Asking for the current key again does nothing, and its callback is dropped rather than run.
  state_.SetState(Look::Busy, nullptr, Note("again"));
  EXPECT_EQ(log_, (std::vector<std::string>{"idle", "busy"}));
}

TEST_F(UIStateTest, AnUnknownKeyChangesNothingYetBecomesCurrent) {
  state_.SetState(Look::Busy, nullptr);
  state_.SetState(Look::Missing, nullptr, Note("missing"));
  EXPECT_EQ(state_.currentKey(), Look::Missing);
  EXPECT_TRUE(objects_[0]->activeSelf());
  EXPECT_TRUE(log_.empty());
}

struct WaitCase {
  float length;
  int ms;
};
class ClipWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(ClipWaitTest, RoundsTheLengthUpToWholeSecondsPlusTenMilliseconds) {
  EXPECT_DOUBLE_EQ(Internal::ClipWaitMilliseconds(*Clip("c", GetParam().length)), GetParam().ms);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ClipWaitTest,
                         ::testing::Values(WaitCase{0, 10}, WaitCase{0.3f, 1010}, WaitCase{2.0f, 2010},
                                           WaitCase{2.01f, 3010}));

TEST_F(UIStateTest, AnimatedSwitchesPlayOutThenInAndWaitTheirFormula) {
  state_.SetState(Look::Busy, animation_, Note("busy"));  // first switch: no out-clip
  EXPECT_EQ(Playing(), "BusyIn");
  // BusyIn lasts 0.3 seconds but the wait is 1010 ms, so the log is still empty after 1009 frames
  // and filled two frames later.
  Wait(1009);
  EXPECT_TRUE(log_.empty());
  Wait(2);
  EXPECT_EQ(log_, std::vector<std::string>{"busy"});

  state_.SetState(Look::Done, animation_, Note("done"));
  EXPECT_EQ(Playing(), "BusyOut");
  // BusyOut takes 2010 ms. DoneIn has length 0 and adds 10 more, which the 12 frames below cover.
  Wait(2011);
  EXPECT_TRUE(animation_->GetClip("DoneIn"));  // added under its own name, then played
  Wait(12);
  EXPECT_EQ(log_, (std::vector<std::string>{"busy", "done"}));
  EXPECT_TRUE(objects_[0]->activeSelf());  // flags are left alone on this path
}

TEST_F(UIStateTest, ANewerSwitchSupersedesTheOneWaitingForItsOutClip) {
  state_.SetState(Look::Busy, animation_, Note("busy"));
  Wait(1012);
  state_.SetState(Look::Done, animation_, Note("done"));  // waits 2,010 ms on BusyOut
  Wait(500);
  // Done became current as soon as it was requested, and neither its out-clip nor an in-clip for
  // Idle exists, so this callback runs at once.
  state_.SetState(Look::Idle, animation_, Note("idle"));  // Done made current: no out-clip, no in-clip
  EXPECT_EQ(log_, (std::vector<std::string>{"busy", "idle"}));
  // 500 + 1600 passes the 2010 ms wait. The superseded switch then skips its clip but still runs
  // its callback, so a callback does not prove that its state is showing.
  Wait(1600);
  EXPECT_EQ(log_, (std::vector<std::string>{"busy", "idle", "done"}));  // DoneIn never played
  EXPECT_FALSE(animation_->GetClip("DoneIn"));
}

TEST_F(UIStateTest, ASwitchOutlivingItsStateOnlyRunsItsCallback) {
  auto owned = std::make_unique<UIState<Look>>();
  owned->keys = state_.keys;
  owned->values = state_.values;
  owned->SetState(Look::Busy, animation_, Note("busy"));
  // The state is destroyed during the 1010 ms wait, so the pending switch must finish without
  // touching it.
  owned.reset();
  Wait(1020);
  EXPECT_EQ(log_, std::vector<std::string>{"busy"});
}

}  // namespace
}  // namespace CalMorren::UI
