#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/player_loop.h"

namespace engine {

class Component;
class GameObject;
class SceneManager;
class Transform;

// Owns the game objects of one loop (a loop service) and drives their
// components: Start and Update in LoopPhase::Update, LateUpdate in
// LoopPhase::LateUpdate, deferred destruction in LoopPhase::Destroy, and the
// loop's application pause and focus events. Components run in the order
// they were added. Destroying the world (with its loop) destroys every
// object that is left, hooks included.
class World {
 public:
  explicit World(PlayerLoop& loop);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Every game object in creation order.
  [[nodiscard]] std::vector<GameObject*> objects() const;
  // The first game object, in creation order, that `match` takes; null when
  // none. Copies nothing, unlike a walk over objects(), so a lookup made
  // every frame allocates nothing; `match` must not create or destroy
  // objects.
  template <class Match>
  [[nodiscard]] GameObject* FindObject(Match match) const {
    for (const auto& object : objects_)
      if (match(*object)) return object.get();
    return nullptr;
  }
  // The root objects of a scene, in sibling order.
  [[nodiscard]] std::vector<GameObject*> RootsOf(int scene_handle) const;

  // Moves with every change a UI layout reads: rect sizes, children and
  // their order, activation and enabling, the sizes texts, images and
  // layout settings ask for. Canvases re-place their rects and rebuild
  // their layouts only in frames after it moved.
  [[nodiscard]] std::uint64_t layoutVersion() const { return layout_version_; }
  void MarkLayoutChanged() { ++layout_version_; }
  // Moves with the layout version and with every change that only what a
  // canvas draws reads (a group's fade, a nested canvas's own sorting):
  // canvases collect their graphics again only in frames after it moved.
  [[nodiscard]] std::uint64_t drawVersion() const { return layout_version_ + draw_changes_; }
  void MarkDrawChanged() { ++draw_changes_; }

 private:
  friend class Object;
  friend class Component;
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;

  GameObject& NewObject(std::string name, Transform* parent, bool wake);
  void Register(Component& component);
  void Unregister(Component& component);
  // Wakes, enables or disables what changed below `root` (after activation,
  // reparenting or adding a component).
  void RefreshActivation(GameObject& root);
  void RefreshComponent(Component& component, bool active_in_hierarchy);
  void RequestDestroy(Object& object);
  void DestroyNow(Object& object);
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  static void CancelDestroyToken(Object& object);
  void DestroyScene(int scene_handle);
  void ChildrenChanged(Transform& parent);
  void MoveRoot(GameObject& root, int index);
  [[nodiscard]] int root_index(const GameObject& root) const;

  void RunStartsAndUpdates();
  void RunLateUpdates();
  void RunPendingDestroys();
  template <class Hook>
  void ForEachEnabled(Hook hook, bool started_only);
  void CompactComponents();

  PlayerLoop& loop_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // null where removed
  std::vector<ObjectRef<Object>> pending_destroy_;
  std::vector<PlayerLoop::HandlerId> handlers_;
  Subscription pause_subscription_;
  Subscription focus_subscription_;
  int iterating_ = 0;         // update passes running over components_
  std::size_t holes_ = 0;     // null slots in components_
  int destroying_depth_ = 0;  // removal hooks running
  std::uint64_t layout_version_ = 0;
  std::uint64_t draw_changes_ = 0;
  SceneManager& scenes_;
};

}  // namespace engine
