#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/component_cast.h"
#include "engine/runtime/object.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/transform.h"

namespace engine {

// A named node of the object world: a Transform plus components. Root
// objects belong to a scene; children belong to their parent. All of them
// live in the World of the current PlayerLoop.
class GameObject final : public Object {
 public:
  // A new active object under `parent`, or at the root of the active scene.
  static GameObject* Create(std::string name, Transform* parent = nullptr);

  // A deep copy of `original` and its children: every component is cloned,
  // the local poses and active flags are kept. The copy goes under `parent`
  // (or to the root of the active scene) and wakes as a whole once built.
  static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  // The same, returning the copy of `original` in the copied tree.
  template <std::derived_from<Component> T>
  static T* Instantiate(const T& original, Transform* parent = nullptr);

  // Keeps the object's root (and so the object) across scene loads.
  static void DontDestroyOnLoad(GameObject* object);

  // The first component of type T among the loaded objects, in creation
  // order; inactive objects are skipped unless asked for.
  template <class T>
  static T* FindFirstObjectByType(bool include_inactive = false);
  template <class T>
  static std::vector<T*> FindObjectsByType(bool include_inactive = false);

  ~GameObject() override;

  // Adds a component constructed from `args`; it wakes and is enabled at
  // once when the object is active in the hierarchy.
  template <std::derived_from<Component> T, class... Args>
  T& AddComponent(Args&&... args);

  template <class T>
  [[nodiscard]] T* GetComponent() const;
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponents() const;
  // The nearest T on this object or, failing that, on its ancestors.
  template <class T>
  [[nodiscard]] T* GetComponentInParent() const;
  // T on this object and its descendants, depth first in sibling order.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool include_inactive = false) const;
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;
  // Calls `visit(T&)` for each component of type T in the order they were
  // added, collecting nothing (for lookups every frame).
  template <class T, class Visit>
  void ForEachComponent(const Visit& visit) const;
  // All components in the order they were added; the Transform is first.
  [[nodiscard]] std::vector<Component*> GetAllComponents() const;

  void SetActive(bool active);
  [[nodiscard]] bool activeSelf() const { return active_self_; }
  [[nodiscard]] bool activeInHierarchy() const;

  [[nodiscard]] Transform& transform() const { return *transform_; }
  [[nodiscard]] Scene scene() const;

 private:
  friend class World;
  friend class Component;
  friend class Transform;

  GameObject(World& world, std::string name);
  World* world() const override { return world_; }

  Component& Attach(std::unique_ptr<Component> component, bool wake = true);
  void ReplaceTransform(std::unique_ptr<Transform> transform, bool keep_pose = true);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool include_inactive, bool first_only) const;
  static std::vector<GameObject*> LoadedObjects(bool include_inactive);
  static GameObject* InstantiateTree(const GameObject& original, Transform* parent, CloneMap& map);

  World* world_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  bool active_self_ = true;
  int scene_handle_ = 0;  // for roots; children follow their root
};

// ---- templates -------------------------------------------------------------

template <std::derived_from<Component> T>
T* GameObject::Instantiate(const T& original, Transform* parent) {
  CloneMap map;
  InstantiateTree(original.gameObject(), parent, map);
  return map(const_cast<T*>(&original));
}

template <std::derived_from<Component> T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  if constexpr (std::derived_from<T, Transform>) {
    ReplaceTransform(std::move(component));
  } else {
    Attach(std::move(component));
  }
  return ref;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_)
    if (auto* match = ComponentCast<T>(component.get())) return match;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& component : components_)
    if (auto* match = ComponentCast<T>(component.get())) out.push_back(match);
  return out;
}

template <class T, class Visit>
void GameObject::ForEachComponent(const Visit& visit) const {
  for (const auto& component : components_)
    if (auto* match = ComponentCast<T>(component.get())) visit(*match);
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* node = transform_; node != nullptr; node = node->parent())
    if (T* match = node->gameObject().template GetComponent<T>()) return match;
  return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool include_inactive, bool first_only) const {
  if (!include_inactive && !activeInHierarchy()) return;
  for (const auto& component : components_) {
    if (auto* match = ComponentCast<T>(component.get())) {
      out.push_back(match);
      if (first_only) return;
    }
  }
  for (const Transform* child : transform_->children()) {
    child->gameObject().CollectInChildren(out, include_inactive, first_only);
    if (first_only && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool include_inactive) const {
  std::vector<T*> out;
  CollectInChildren(out, include_inactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool include_inactive) const {
  std::vector<T*> out;
  CollectInChildren(out, include_inactive, false);
  return out;
}

template <class T>
T* GameObject::FindFirstObjectByType(bool include_inactive) {
  for (GameObject* object : LoadedObjects(include_inactive))
    if (T* match = object->GetComponent<T>()) return match;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsByType(bool include_inactive) {
  std::vector<T*> out;
  for (GameObject* object : LoadedObjects(include_inactive))
    for (T* match : object->GetComponents<T>()) out.push_back(match);
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject().template GetComponent<T>();
}

template <class T>
T* Component::GetComponentInParent() const {
  return gameObject().template GetComponentInParent<T>();
}

}  // namespace engine
