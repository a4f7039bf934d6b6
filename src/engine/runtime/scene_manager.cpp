/*
 * Queues scene loads and moves the front one along by one step per Update phase until it replaces
 * the active scene. LoadSceneAsync finds the registration and Start queues an operation for it;
 * Tick raises the progress, and Activate clears the old scene, runs the builder and reports
 * completion.
 */
#include "engine/runtime/scene_manager.h"

#include <algorithm>
#include <exception>

#include "engine/runtime/log.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {
// Progress gained per frame while a scene loads (0.3, 0.6, then ready).
constexpr float kProgressPerFrame = 0.3f;
// Before the component updates: a scene's objects wake in the frame it activates.
constexpr int kTickOrder = -100;
}  // namespace

// The counter is declared before both scenes and so is ready for them: the persistent scene gets
// handle 1, the first active scene 2, and the first load 3.
SceneManager::SceneManager(PlayerLoop& loop)
    : loop_(loop),
      persistent_(++last_handle_, "DontDestroyOnLoad", -1),
      active_(++last_handle_, "", -1),
      tick_handler_(loop.Add(
          LoopPhase::Update, [this] { Tick(); }, kTickOrder)) {}

// The handler captures this, so it must not outlive the manager.
SceneManager::~SceneManager() { loop_.Remove(tick_handler_); }

int SceneManager::AddScene(std::string name, Builder builder) {
  const auto it =
      std::find_if(registered_.begin(), registered_.end(), [&](const Registered& r) { return r.name == name; });
  if (it != registered_.end()) {
    it->builder = std::move(builder);
    return static_cast<int>(it - registered_.begin());
  }
  registered_.push_back(Registered{std::move(name), std::move(builder)});
  return static_cast<int>(registered_.size()) - 1;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  const auto it =
      std::find_if(registered_.begin(), registered_.end(), [&](const Registered& r) { return r.name == name; });
  if (it == registered_.end()) return nullptr;
  return Start(static_cast<int>(it - registered_.begin()));
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int build_index) {
  if (build_index < 0 || build_index >= sceneCountInBuildSettings()) return nullptr;
  return Start(build_index);
}

// Callers have checked the index. Each load takes a new handle, so two loads of one scene compare
// unequal.
std::shared_ptr<SceneLoadOperation> SceneManager::Start(int build_index) {
  const auto& entry = registered_[static_cast<std::size_t>(build_index)];
  auto operation = std::make_shared<SceneLoadOperation>(Scene(++last_handle_, entry.name, build_index));
  pending_.push_back(operation);
  return operation;
}

bool SceneManager::IsLoaded(const Scene& scene) const {
  return scene.IsValid() && (scene == active_ || scene == persistent_);
}

Scene SceneManager::SceneFor(int handle) const {
  if (handle == persistent_.handle()) return persistent_;
  if (handle == active_.handle()) return active_;
  return {};
}

void SceneManager::Tick() {
  // The world exists before any scene activates, so a new scene's objects
  // start and update in the frame they appear.
  loop_.Service<World>();
  if (pending_.empty()) return;
  // Holds its own reference, because pop_front may drop the last other one before Activate runs.
  const auto operation = pending_.front();
  // Three ticks bring progress to 0.9, so activation comes on the fourth at the earliest.
  if (operation->progress_ < kReadyProgress) {
    operation->progress_ = std::min(kReadyProgress, operation->progress_ + kProgressPerFrame);
    return;
  }
  // A load held here also holds up those queued behind it.
  if (!operation->allowSceneActivation) return;
  pending_.pop_front();
  Activate(*operation);
}

void SceneManager::Activate(SceneLoadOperation& operation) {
  World& world = loop_.Service<World>();
  // Must come before active_ changes, while it still names the outgoing scene.
  world.DestroyScene(active_.handle());
  active_ = operation.scene_;
  // Copied: a builder may register scenes while it runs.
  const Builder builder = registered_[static_cast<std::size_t>(active_.buildIndex())].builder;
  if (builder) {
    try {
      builder(active_);
    } catch (...) {
      // A builder that throws does not stop the load from completing.
      Log::Exception(std::current_exception());
    }
  }
  operation.progress_ = 1;
  operation.done_ = true;
  operation.completed_.Raise();
}

}  // namespace engine
