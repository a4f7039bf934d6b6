#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/runtime/object.h"
#include "engine/runtime/object_ref.h"

namespace engine {

class GameObject;
class Transform;

// Maps the objects of an instantiated template to their copies, so a cloned
// component can point at the copies of the objects its original pointed at.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }
  // The copy of `original` when it was part of the copied tree, else
  // `original` itself (a reference to something outside stays as it was).
  template <class T>
  T* operator()(T* original) const {
    if (original == nullptr) return nullptr;
    const auto it = map_.find(static_cast<const Object*>(original));
    return it == map_.end() ? original : dynamic_cast<T*>(it->second);
  }
  template <class T>
  ObjectRef<T> operator()(const ObjectRef<T>& original) const {
    return ObjectRef<T>((*this)(original.get()));
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

// A piece of behaviour or data attached to a GameObject.
//
// Lifecycle, driven by the world on the loop's main thread:
// - Awake: once, when the component first sits on an object that is active
//   in the hierarchy (at once from AddComponent when it already is).
// - OnEnable / OnDisable: each time the component becomes enabled and
//   active in the hierarchy, and stops being so (OnDisable also runs before
//   OnDestroy).
// - Start: once, at the beginning of the first Update phase in which the
//   component is enabled and active; before its first Update.
// - Update (LoopPhase::Update) and LateUpdate (LoopPhase::LateUpdate): every
//   frame while enabled and active.
// - OnDestroy: when removed, if it had woken.
// - OnApplicationPause / OnApplicationFocus: when the loop reports them, to
//   enabled and active components.
// An exception thrown from a hook is logged and the loop goes on; the
// component is called again next frame.
class Component : public Object {
 public:
  ~Component() override;

  [[nodiscard]] GameObject& gameObject() const { return *game_object_; }
  [[nodiscard]] Transform& transform() const;
  [[nodiscard]] const std::string& name() const override;
  void set_name(std::string name) override;

  [[nodiscard]] bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  [[nodiscard]] bool isActiveAndEnabled() const;

  // Shortcuts to the component's game object (defined in game_object.h).
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;

  // A copy of this component, not yet attached (Instantiate attaches it).
  [[nodiscard]] virtual std::unique_ptr<Component> Clone() const = 0;
  // Called on each copy made by Instantiate once the whole tree is copied
  // and before it wakes: re-point references into the copied tree.
  virtual void RemapReferences(const CloneMap& /*map*/) {}

  // Hooks; called by the world, see above.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  // A child was added to or removed from this component's transform.
  virtual void OnTransformChildrenChanged() {}

 protected:
  Component() = default;
  // Copies the settings (enabled) but not the attachment or lifecycle state.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

  World* world() const override;
  // Notes a change a UI layout reads (see World::layoutVersion).
  void MarkLayoutChanged() const;
  // Notes a change only a canvas's drawing reads (see World::drawVersion).
  void MarkDrawChanged() const;
  // Sets a value a UI layout reads; a change marks it.
  template <class T, class U>
  void SetLayoutInput(T& field, U&& value) {
    if (Assign(field, std::forward<U>(value))) MarkLayoutChanged();
  }
  // Sets a value only a canvas's drawing reads; a change marks it.
  template <class T, class U>
  void SetDrawInput(T& field, U&& value) {
    if (Assign(field, std::forward<U>(value))) MarkDrawChanged();
  }
  // Sets `field`; true when that changed it.
  template <class T, class U>
  static bool Assign(T& field, U&& value) {
    if (field == value) return false;
    field = std::forward<U>(value);
    return true;
  }

 private:
  friend class World;
  friend class GameObject;

  GameObject* game_object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enable_called_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  std::size_t world_index_ = 0;  // slot in the world's update list
};

// Implements Clone by copy construction: derive as
//   class Mover : public ComponentBase<Mover> { ... };
// or, below another component base, ComponentBase<Image, Graphic>.
template <class Derived, class Base = Component>
class ComponentBase : public Base {
 public:
  [[nodiscard]] std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 protected:
  using Base::Base;
};

}  // namespace engine
