/*
 * Shared building blocks for tests of VisualObject: short makers for clips, states and
 * transitions, and a fixture that puts them together. MakeObject builds an object with two
 * independent groups, which the test must still initialise before it plays anything. Tests then
 * tick the object by hand and read the result back through WeightOf, by state id.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "ui/sembrolith/sequence.h"
#include "ui/sembrolith/visual_object.h"

namespace CalMorren::Sembrolith::testing {

// A clip of `length` seconds moving localPosition.x from `from` to `to`.
inline std::shared_ptr<engine::AnimationClip> MoveClip(const std::string& name, float length, float from, float to) {
  auto clip = std::make_shared<engine::AnimationClip>(name, length);
  // max keeps the last key from falling before the first. With length 0 both keys sit at time 0,
  // as in clip A below.
  clip->SetCurve("localPosition.x", engine::AnimationCurve::Linear(0, from, std::max(length, 0.0f), to));
  return clip;
}

// The clip may be null, which gives a state that has a weight but moves nothing.
inline State MakeState(std::string id, std::shared_ptr<const engine::AnimationClip> clip,
                       PlaybackMode mode = PlaybackMode::Hold) {
  State state;
  state.id = std::move(id);
  state.animationClip = std::move(clip);
  state.playbackMode = mode;
  return state;
}

inline std::shared_ptr<const TransitionData> Fade(std::string id, float duration, EaseType ease = EaseType::Linear) {
  TransitionSettingsCrossFade settings;
  settings.duration = duration;
  settings.easeType = ease;
  return std::make_shared<TransitionDataCrossFade>(std::move(id), settings);
}

inline std::shared_ptr<const TransitionData> Wait(std::string id, float duration) {
  return std::make_shared<TransitionDataWait>(std::move(id), TransitionSettingsWait{duration});
}

inline std::shared_ptr<const TransitionData> OneShot(std::string id, float exitTime) {
  return std::make_shared<TransitionDataOneShot>(std::move(id), TransitionSettingsOneShot{exitTime});
}

class SembrolithFixture : public ::testing::Test {
 protected:
  // Asks for the world before any object is made; the returned reference is not needed.
  SembrolithFixture() { loop_.Service<engine::World>(); }

  // An object with group "g" of states a (x = 0) and b (x = 100, a 1 s clip)
  // and group "h" of states c and d.
  VisualObject& MakeObject(const std::string& name = "Object") {
    engine::GameObject* object = engine::GameObject::Create(name);
    std::vector<Group> groups;
    // The first state in the list is the one Initialize enters. The third, e, has a 2 s clip
    // moving x from 0 to 50.
    groups.emplace_back(
        false, std::vector<State>{MakeState("a", MoveClip("A", 0, 0, 0)), MakeState("b", MoveClip("B", 1, 100, 100)),
                                  MakeState("e", MoveClip("E", 2, 0, 50))});
    groups.emplace_back(false, std::vector<State>{MakeState("c", nullptr), MakeState("d", nullptr)});
    return object->AddComponent<VisualObject>(std::move(groups));
  }

  // An unknown id gives -1, which cannot be mistaken for a weight of 0.
  static float WeightOf(VisualObject& object, const std::string& id) {
    State* state = nullptr;
    Group* group = nullptr;
    return object.TryGetState(id, state, group) ? state->Weight : -1.0f;
  }

  engine::PlayerLoop loop_;
};

}  // namespace CalMorren::Sembrolith::testing
