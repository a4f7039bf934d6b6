#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/api/game_camera.h"
#include "engine/assets/prefab.h"
#include "engine/async/task_scheduler.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "states_doubles.h"
#include "ui/sembrolith/visual_object.h"
#include "ui/sembrolith/visual_object_updater.h"

namespace app::testing {

namespace sembrolith = CalMorren::Sembrolith;

class NoCamera final : public GameCamera {
 public:
  [[nodiscard]] engine::Camera* Camera() const override { return nullptr; }
};

// A screen object whose group goes from "closed" to "open" and back by
// cross-fades of `seconds`; `configure` fills the screen's own fields.
template <class TScreen, class Configure>
engine::GameObject* BuildFadingScreen(const std::string& name, engine::Transform* parent, float seconds,
                                      Configure configure) {
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  auto pose = [](const char* id, float x) {
    auto clip = std::make_shared<engine::AnimationClip>(id, 0);
    clip->SetCurve("localPosition.x", engine::AnimationCurve::Constant(0, 0, x));
    sembrolith::State state;
    state.id = id;
    state.animationClip = std::move(clip);
    return state;
  };
  std::vector<sembrolith::Group> groups;
  groups.emplace_back(false, std::vector<sembrolith::State>{pose("closed", 0), pose("open", 1)});
  root->AddComponent<sembrolith::VisualObject>(std::move(groups));
  auto fade = [seconds](const char* id) {
    sembrolith::TransitionSettingsCrossFade settings;
    settings.duration = seconds;
    return std::make_shared<sembrolith::TransitionDataCrossFade>(id, settings);
  };
  auto& screen = root->AddComponent<TScreen>();
  screen.opened = sembrolith::Sequence({fade("open")});
  screen.closed = sembrolith::Sequence({fade("closed")});
  configure(*root, screen);
  root->AddComponent<sembrolith::UI::Components::VisualObjectUpdater>();
  return root;
}

// Weight of the screen's "open" pose: 1 fully shown, 0 fully closed.
inline float OpenWeight(engine::GameObject& object) {
  auto* visual = object.GetComponent<sembrolith::VisualObject>();
  sembrolith::State* state = nullptr;
  sembrolith::Group* group = nullptr;
  return visual != nullptr && visual->TryGetState("open", state, group) ? state->Weight : -1.0f;
}

class StatesFixture : public ::testing::Test {
 protected:
  StatesFixture() { loop_.Service<engine::World>(); }

  static constexpr double kFrame = 1.0 / 60.0;
  void Frames(int count = 1) { loop_.StepFrames(count, kFrame); }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  // Frames until the task is done (at most `limit`); the frames it took.
  template <class T>
  int FramesUntil(const engine::Task<T>& task, int limit = 600) {
    int frames = 0;
    while (!task.IsCompleted() && frames < limit) {
      Frames();
      ++frames;
    }
    return frames;
  }
  static std::size_t Count(const std::string& name) {
    std::size_t n = 0;
    for (const engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects())
      if (object->name() == name && object->IsAlive()) ++n;
    return n;
  }
  // The component T at the root of a new instance of the prefab `key`.
  template <class T>
  static T& Make(std::string_view key) {
    const auto prefab = engine::PrefabRegistry::Find(key);
    engine::GameObject* root = prefab ? prefab->Instantiate(nullptr) : nullptr;
    T* made = root ? root->GetComponent<T>() : nullptr;
    if (made == nullptr) throw std::runtime_error("no prefab " + std::string(key));
    return *made;
  }
  // Waits the frame loop still holds (delays, frame waits, polls).
  std::size_t PendingWaits() { return loop_.Service<engine::TaskScheduler>().pending_count(); }

  // Runs frames until the task is done and expects it to have succeeded.
  template <class T>
  void Run(const engine::Task<T>& task) {
    FramesUntil(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
  }
  // Journal lines since the last call.
  Journal Take() { return std::exchange(*journal_, {}); }

  engine::PlayerLoop loop_;
  NoCamera camera_;
  std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
};

}  // namespace app::testing
