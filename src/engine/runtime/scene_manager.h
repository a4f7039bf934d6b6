#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/scene.h"

namespace engine {

class World;

// An asynchronous scene load. Progress advances over frames up to 0.9 (the
// scene is ready); while `allowSceneActivation` is false it holds there.
// Once allowed, a later frame activates the scene: progress becomes 1,
// isDone() turns true and `completed` is raised.
class SceneLoadOperation {
 public:
  explicit SceneLoadOperation(Scene scene) : scene_(std::move(scene)) {}

  [[nodiscard]] float progress() const { return progress_; }
  [[nodiscard]] bool isDone() const { return done_; }
  [[nodiscard]] const Scene& scene() const { return scene_; }
  Event<>& completed() { return completed_; }

  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  Scene scene_;
  float progress_ = 0;
  bool done_ = false;
  Event<> completed_;
};

// Scenes of one loop (a loop service). A scene is a registered name and a
// function that populates it; its build index is its registration order.
// Loads are single mode: activating a scene destroys the objects of every
// loaded scene except the objects kept with DontDestroyOnLoad. Loads queue
// and run one after another; they advance in the Update phase, before the
// component updates, so a scene's objects wake before awaiters of the load
// resume.
class SceneManager {
 public:
  using Builder = std::function<void(const Scene&)>;
  static constexpr float kReadyProgress = 0.9f;

  explicit SceneManager(PlayerLoop& loop);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Registers a scene; returns its build index. A second registration of a
  // name replaces the builder and keeps the index.
  int AddScene(std::string name, Builder builder);
  [[nodiscard]] int sceneCountInBuildSettings() const { return static_cast<int>(registered_.size()); }

  // Starts loading; null (nothing started) for an unknown name or index.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int build_index);

  // The scene new objects go to: the last one activated (at start an empty
  // scene with no name and build index -1).
  [[nodiscard]] Scene GetActiveScene() const { return active_; }
  [[nodiscard]] bool IsLoaded(const Scene& scene) const;
  // Where objects kept across loads live.
  [[nodiscard]] const Scene& dontDestroyOnLoadScene() const { return persistent_; }

 private:
  friend class GameObject;
  friend class World;

  struct Registered {
    std::string name;
    Builder builder;
  };

  std::shared_ptr<SceneLoadOperation> Start(int build_index);
  void Tick();
  void Activate(SceneLoadOperation& operation);
  [[nodiscard]] Scene SceneFor(int handle) const;

  PlayerLoop& loop_;
  std::vector<Registered> registered_;
  std::deque<std::shared_ptr<SceneLoadOperation>> pending_;
  int last_handle_ = 0;
  Scene persistent_;
  Scene active_;
  PlayerLoop::HandlerId tick_handler_ = 0;
};

}  // namespace engine
