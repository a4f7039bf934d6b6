/*
 * Builds game objects, copies whole trees of them and passes activation changes to the world. An
 * object owns its components, with the transform always in slot 0 and transform_ pointing at the
 * same one. Code that swaps or copies components has to keep those two in step.
 */
#include "engine/runtime/game_object.h"

#include "engine/runtime/scene_manager.h"
#include "engine/runtime/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : Object(std::move(name)), world_(&world) {
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  transform->game_object_ = this;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return &PlayerLoop::Current().Service<World>().NewObject(std::move(name), parent, true);
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
  CloneMap map;
  return InstantiateTree(original, parent, map);
}

// Works in three passes: copy every node, re-point references, then wake the tree. The map ends up
// holding each copied object and component, so the caller can look up copies afterwards.
GameObject* GameObject::InstantiateTree(const GameObject& original, Transform* parent, CloneMap& map) {
  World& world = *original.world_;
  std::vector<Component*> copies;
  // Builds the copy silently; it wakes as a whole below.
  auto copy_node = [&](auto& self, const GameObject& source, Transform* under) -> GameObject& {
    GameObject& copy = world.NewObject(source.name(), under, false);
    copy.active_self_ = source.active_self_;
    map.Add(&source, &copy);
    auto transform = source.transform_->Clone();
    map.Add(source.transform_, transform.get());
    copies.push_back(transform.get());
    // The new object already has a transform from its constructor; the clone takes its place, and
    // false keeps that placeholder's pose from overwriting the clone's.
    copy.ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(transform.release())), false);
    // Slot 0 is the transform, already copied above.
    for (std::size_t i = 1; i < source.components_.size(); ++i) {
      auto component = source.components_[i]->Clone();
      map.Add(source.components_[i].get(), component.get());
      copies.push_back(component.get());
      copy.Attach(std::move(component), false);
    }
    // Reads copy.transform_ after the swap, so children are parented to the clone and not to the
    // destroyed placeholder.
    for (const Transform* child : source.transform_->children()) self(self, child->gameObject(), copy.transform_);
    return copy;
  };
  GameObject& root = copy_node(copy_node, original, parent);
  // Must wait until every node exists: a component on the root may point at a grandchild copied
  // last.
  for (Component* component : copies) component->RemapReferences(map);
  world.RefreshActivation(root);
  return &root;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  // Only the root's handle is set. scene() also reads the root's handle, so the whole tree moves
  // with it.
  object->transform().root().gameObject().scene_handle_ = object->world_->scenes_.dontDestroyOnLoadScene().handle();
}

std::vector<GameObject*> GameObject::LoadedObjects(bool include_inactive) {
  std::vector<GameObject*> out = PlayerLoop::Current().Service<World>().objects();
  if (!include_inactive) std::erase_if(out, [](const GameObject* o) { return !o->activeInHierarchy(); });
  return out;
}

std::vector<Component*> GameObject::GetAllComponents() const {
  std::vector<Component*> out;
  out.reserve(components_.size());
  for (const auto& component : components_) out.push_back(component.get());
  return out;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  world_->RefreshActivation(*this);
}

// Walks from this object up to the root; one inactive ancestor is enough to make it false.
bool GameObject::activeInHierarchy() const {
  for (const Transform* node = transform_; node != nullptr; node = node->parent())
    if (!node->gameObject().active_self_) return false;
  return true;
}

Scene GameObject::scene() const { return world_->scenes_.SceneFor(transform_->root().gameObject().scene_handle_); }

// The owner is set before the component is registered or refreshed, as both may need it. With wake
// false the caller must refresh activation later, as InstantiateTree does.
Component& GameObject::Attach(std::unique_ptr<Component> component, bool wake) {
  Component& ref = *component;
  ref.game_object_ = this;
  // Added by a removal hook: it goes with the object, never woken.
  ref.removing_ = removing_;
  components_.push_back(std::move(component));
  world_->Register(ref);
  if (wake) world_->RefreshComponent(ref, activeInHierarchy());
  return ref;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform, bool keep_pose) {
  Transform& old = *transform_;
  transform->game_object_ = this;
  transform->AdoptHierarchyOf(old);
  if (keep_pose) {
    transform->local_position_ = old.local_position_;
    transform->local_rotation_ = old.local_rotation_;
    transform->local_scale_ = old.local_scale_;
  }
  World::CancelDestroyToken(old);
  world_->Unregister(old);
  transform_ = transform.get();
  // This assignment destroys the old transform, so every use of `old` has to come before it.
  // transform_ is set first because the move empties the local pointer.
  components_.front() = std::move(transform);
  world_->Register(*transform_);
  if (keep_pose) world_->RefreshComponent(*transform_, activeInHierarchy());
}

}  // namespace engine
