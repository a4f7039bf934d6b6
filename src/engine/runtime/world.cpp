/*
 * Drives components from the player loop and removes objects through a fixed sequence of hooks.
 * Components sit in components_, which the frame passes walk by index, while RefreshComponent
 * decides when Awake, OnEnable and OnDisable run. Removal leaves null slots there until iterating_
 * is back at zero and CompactComponents closes them. Destruction asked for inside a removal hook
 * goes to pending_destroy_ instead of nesting. Hooks run through Guarded, so one that throws does
 * not stop the others.
 */
#include "engine/runtime/world.h"

#include <algorithm>
#include <exception>

#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/scene_manager.h"

namespace engine {
namespace {

// Runs one hook; a failure is logged and the caller goes on.
template <class F>
void Guarded(F&& hook) {
  try {
    hook();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

// `root` and its descendants, parents before children.
std::vector<GameObject*> Subtree(GameObject& root) {
  std::vector<GameObject*> out{&root};
  // Walks by index, since push_back grows the vector and would invalidate iterators. For A with
  // children B and C, and D below B, the result is A, B, C, D.
  for (std::size_t i = 0; i < out.size(); ++i)
    for (Transform* child : out[i]->transform().children()) out.push_back(&child->gameObject());
  return out;
}

// A removal pass that keeps creating removals ends here; the rest waits a frame.
constexpr int kMaxDestroyPasses = 16;

}  // namespace

World::World(PlayerLoop& loop) : loop_(loop), scenes_(loop.Service<SceneManager>()) {
  handlers_.push_back(loop_.Add(LoopPhase::Update, [this] { RunStartsAndUpdates(); }));
  handlers_.push_back(loop_.Add(LoopPhase::LateUpdate, [this] { RunLateUpdates(); }));
  handlers_.push_back(loop_.Add(LoopPhase::Destroy, [this] { RunPendingDestroys(); }));
  pause_subscription_ = Subscription(loop_.application_pause(), std::function<void(bool)>([this](bool paused) {
                                       ForEachEnabled([paused](Component& c) { c.OnApplicationPause(paused); }, false);
                                     }));
  focus_subscription_ =
      Subscription(loop_.application_focus(), std::function<void(bool)>([this](bool focused) {
                     ForEachEnabled([focused](Component& c) { c.OnApplicationFocus(focused); }, false);
                   }));
}

World::~World() {
  // The loop callbacks capture `this`, so they are removed before any object is torn down.
  for (const auto id : handlers_) loop_.Remove(id);
  // Whatever is left goes with its hooks; hooks that make new objects here
  // get a few passes, then the rest is dropped without them.
  for (int pass = 0; pass < kMaxDestroyPasses && !objects_.empty(); ++pass) {
    std::vector<ObjectRef<GameObject>> roots;
    for (const auto& object : objects_)
      if (object->transform().parent() == nullptr) roots.emplace_back(object.get());
    for (auto& root : roots)
      if (GameObject* object = root.get()) DestroyObjectNow(*object);
  }
  components_.clear();
  objects_.clear();
}

std::vector<GameObject*> World::objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const auto& object : objects_) out.push_back(object.get());
  return out;
}

// Roots have no parent whose child list could hold their order, so their order in objects_ is
// their sibling order.
std::vector<GameObject*> World::RootsOf(int scene_handle) const {
  std::vector<GameObject*> out;
  for (const auto& object : objects_)
    if (object->transform().parent() == nullptr && object->scene_handle_ == scene_handle) out.push_back(object.get());
  return out;
}

int World::root_index(const GameObject& root) const {
  const auto roots = RootsOf(root.scene_handle_);
  return static_cast<int>(std::find(roots.begin(), roots.end(), &root) - roots.begin());
}

// `index` counts among the scene's other roots and is clamped. With roots A, B, C, moving A to 1
// takes it out and inserts it before C, giving B, A, C; an index of 2 or more puts it at the end
// of objects_.
void World::MoveRoot(GameObject& root, int index) {
  auto roots = RootsOf(root.scene_handle_);
  std::erase(roots, &root);
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(roots.size())));
  auto self = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &root; });
  std::unique_ptr<GameObject> owned = std::move(*self);
  objects_.erase(self);
  // Roots keep creation order among themselves: insert before the root now at `at`.
  auto before = at < roots.size() ? std::find_if(objects_.begin(), objects_.end(),
                                                 [&](const auto& o) { return o.get() == roots[at]; })
                                  : objects_.end();
  objects_.insert(before, std::move(owned));
}

GameObject& World::NewObject(std::string name, Transform* parent, bool wake) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  GameObject& object = *objects_.back();
  object.scene_handle_ = scenes_.GetActiveScene().handle();
  Register(object.transform());
  // childCount() as the index puts the object last among its siblings. Waking comes afterwards, so
  // Awake and OnEnable run with the parent already set.
  object.transform().AttachTo(parent, parent != nullptr ? parent->childCount() : 0);
  if (wake) RefreshActivation(object);
  return object;
}

void World::Register(Component& component) {
  component.world_index_ = components_.size();
  components_.push_back(&component);
  MarkLayoutChanged();
}

// Nulls the slot instead of erasing it, so a pass walking components_ by index neither skips nor
// repeats a neighbour.
void World::Unregister(Component& component) {
  if (component.world_index_ < components_.size() && components_[component.world_index_] == &component)
    components_[component.world_index_] = nullptr;
  ++holes_;
  MarkLayoutChanged();
}

// Collects the targets before running any hook, because hooks may add, move or destroy objects; a
// destroyed target reads null. Activity is asked at each component's turn, so a switch made by an
// earlier hook counts.
void World::RefreshActivation(GameObject& root) {
  std::vector<ObjectRef<Component>> targets;
  for (GameObject* object : Subtree(root))
    for (const auto& component : object->components_) targets.emplace_back(component.get());
  for (auto& target : targets) {
    Component* component = target.get();
    if (component == nullptr || component->removing_) continue;
    RefreshComponent(*component, component->gameObject().activeInHierarchy());
  }
}

void World::RefreshComponent(Component& component, bool active_in_hierarchy) {
  if (component.removing_) return;
  const ObjectRef<Component> alive(&component);
  if (active_in_hierarchy && !component.awoken_) {
    // Set before the hook, so a refresh triggered from inside Awake does not wake the component
    // twice.
    component.awoken_ = true;
    Guarded([&] { component.Awake(); });
    // Awake may have switched the object off or removed the component.
    if (!alive || component.removing_) return;
    active_in_hierarchy = component.gameObject().activeInHierarchy();
  }
  // enable_called_ records which of OnEnable and OnDisable came last, so the two alternate and a
  // refresh that changes nothing calls neither.
  const bool want_enabled = active_in_hierarchy && component.enabled_;
  if (want_enabled && !component.enable_called_) {
    component.enable_called_ = true;
    MarkLayoutChanged();
    Guarded([&] { component.OnEnable(); });
  } else if (!want_enabled && component.enable_called_) {
    component.enable_called_ = false;
    MarkLayoutChanged();
    Guarded([&] { component.OnDisable(); });
  }
}

void World::RequestDestroy(Object& object) {
  if (object.destroy_requested_) return;
  if (dynamic_cast<Transform*>(&object) != nullptr) {
    Log::Error("A Transform cannot be destroyed on its own; destroy its GameObject (\"" + object.name() + "\")");
    return;
  }
  object.destroy_requested_ = true;
  pending_destroy_.emplace_back(&object);
}

void World::DestroyNow(Object& object) {
  if (object.removing_) return;
  if (destroying_depth_ > 0) {
    // Removal hooks are running over a tree that may contain this object;
    // remove it once they are done.
    object.destroy_requested_ = false;
    // Without the reset, RequestDestroy would turn away an object that is already flagged. The
    // object may now be queued twice; the second ref reads null once the first has been handled.
    RequestDestroy(object);
    return;
  }
  if (auto* game_object = dynamic_cast<GameObject*>(&object)) {
    DestroyObjectNow(*game_object);
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    if (dynamic_cast<Transform*>(component) != nullptr) {
      RequestDestroy(object);  // refused with the same message
      return;
    }
    DestroyComponentNow(*component);
  }
}

void World::DestroyObjectNow(GameObject& root) {
  if (root.removing_) return;
  const std::vector<GameObject*> nodes = Subtree(root);
  // Marks the whole tree before any hook runs: a hook that destroys part of it returns early at
  // removing_, and RefreshComponent leaves these components alone.
  for (GameObject* node : nodes) {
    node->removing_ = node->destroy_requested_ = true;
    for (const auto& component : node->components_) component->removing_ = component->destroy_requested_ = true;
  }
  ++destroying_depth_;
  // By index: a hook may add components (they are removed unwoken).
  for (GameObject* node : nodes)
    for (std::size_t i = 0; i < node->components_.size(); ++i) {
      Component& component = *node->components_[i];
      if (!component.enable_called_) continue;
      component.enable_called_ = false;
      Guarded([&] { component.OnDisable(); });
    }
  // A second walk, so OnDisable has run throughout the tree before the first OnDestroy. Components
  // that never woke get no OnDestroy.
  for (GameObject* node : nodes)
    for (std::size_t i = 0; i < node->components_.size(); ++i) {
      Component& component = *node->components_[i];
      if (component.awoken_) Guarded([&] { component.OnDestroy(); });
    }
  for (GameObject* node : nodes) {
    for (const auto& component : node->components_) CancelDestroyToken(*component);
    CancelDestroyToken(*node);
  }
  --destroying_depth_;

  // Detaching and unregistering come before the erase, which frees nodes that the parent's child
  // list and components_ would otherwise still point to.
  root.transform().DetachFromParent();
  for (GameObject* node : nodes)
    for (const auto& component : node->components_) Unregister(*component);
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->removing_; });
  CompactComponents();
}

void World::DestroyComponentNow(Component& component) {
  if (component.removing_) return;
  component.removing_ = component.destroy_requested_ = true;
  ++destroying_depth_;
  if (component.enable_called_) {
    component.enable_called_ = false;
    Guarded([&] { component.OnDisable(); });
  }
  if (component.awoken_) Guarded([&] { component.OnDestroy(); });
  CancelDestroyToken(component);
  --destroying_depth_;
  // The slot is nulled while the component still exists; the erase below frees it, and `component`
  // must not be used after that.
  Unregister(component);
  std::erase_if(component.gameObject().components_,
                [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
  CompactComponents();
}

void World::CancelDestroyToken(Object& object) {
  if (object.destroy_source_) Guarded([&] { object.destroy_source_->Cancel(); });
}

void World::DestroyScene(int scene_handle) {
  std::vector<ObjectRef<GameObject>> roots;
  for (GameObject* root : RootsOf(scene_handle)) roots.emplace_back(root);
  for (auto& root : roots)
    if (GameObject* object = root.get()) DestroyObjectNow(*object);
}

// Tells the awoken components of `parent`, enabled or not. A parent being removed gets no hook,
// though the layout version still moves.
void World::ChildrenChanged(Transform& parent) {
  MarkLayoutChanged();
  if (parent.removing_) return;
  std::vector<ObjectRef<Component>> targets;
  for (const auto& component : parent.gameObject().components_)
    if (component->awoken_) targets.emplace_back(component.get());
  for (auto& target : targets)
    if (Component* component = target.get()) Guarded([&] { component->OnTransformChildrenChanged(); });
}

// The enabled state is read at each slot's turn, so a component disabled by an earlier hook is
// skipped in the same pass. Pause and focus pass false for started_only and so also reach
// components whose Start has not run.
template <class Hook>
void World::ForEachEnabled(Hook hook, bool started_only) {
  ++iterating_;
  // Components added meanwhile join from the next pass on.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component == nullptr || !component->enable_called_ || (started_only && !component->started_)) continue;
    Guarded([&] { hook(*component); });
  }
  --iterating_;
  CompactComponents();
}

// iterating_ is held across both walks, so slots stay put until the end. A component added by a
// Start lies past `count` and has not started, so the update walk skips it and its own Start waits
// for the next pass.
void World::RunStartsAndUpdates() {
  ++iterating_;
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component == nullptr || component->started_ || !component->enable_called_) continue;
    component->started_ = true;
    Guarded([&] { component->Start(); });
  }
  ForEachEnabled([](Component& c) { c.Update(); }, true);
  --iterating_;
  CompactComponents();
}

void World::RunLateUpdates() {
  ForEachEnabled([](Component& c) { c.LateUpdate(); }, true);
}

void World::RunPendingDestroys() {
  for (int pass = 0; pass < kMaxDestroyPasses && !pending_destroy_.empty(); ++pass) {
    // Takes the queue away, so requests made by hooks land in a fresh one for the next pass. After
    // the last pass they stay in pending_destroy_.
    const auto batch = std::exchange(pending_destroy_, {});
    for (const auto& target : batch)
      if (Object* object = target.get()) DestroyNow(*object);
  }
}

// Closes the gaps in order and renumbers: [A, null, B] becomes [A, B], and B's world_index_ goes
// from 2 to 1. Put off while a pass runs, since moving slots would upset its index.
void World::CompactComponents() {
  if (iterating_ > 0 || holes_ == 0) return;
  std::erase(components_, nullptr);
  holes_ = 0;
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->world_index_ = i;
}

}  // namespace engine
