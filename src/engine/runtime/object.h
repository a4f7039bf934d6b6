#pragma once

#include <memory>
#include <string>

#include "engine/runtime/cancellation.h"

namespace engine {

class World;

namespace detail {
// Shared by an object and its weak handles; cleared when the object goes.
struct ObjectLife {
  bool alive = true;
};
}  // namespace detail

// Base of everything that lives in the object world (game objects and their
// components). Objects are owned by the world; code holds raw pointers for
// the current call and ObjectRef handles across frames.
class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  [[nodiscard]] virtual const std::string& name() const { return name_; }
  virtual void set_name(std::string name) { name_ = std::move(name); }

  // Removes the object in the Destroy phase of the current frame (a game
  // object takes its children and components with it). Until then it stays
  // present. Null and repeated requests are ignored.
  static void Destroy(Object* object);
  // Removes the object now, with the same disable/destroy hooks.
  static void DestroyImmediate(Object* object);

  // False once destruction has been requested.
  [[nodiscard]] bool IsAlive() const { return !destroy_requested_; }

  // Cancelled when the object is removed (after its OnDestroy hooks).
  [[nodiscard]] CancellationToken destroyCancellationToken() const;

 protected:
  Object() = default;
  explicit Object(std::string name) : name_(std::move(name)) {}
  // A copy is a new object: same name, its own identity and life.
  Object(const Object& other) : name_(other.name_) {}

  virtual World* world() const = 0;

 private:
  friend class World;
  friend class Component;
  friend class GameObject;
  template <class T>
  friend class ObjectRef;

  std::string name_;
  std::shared_ptr<detail::ObjectLife> life_ = std::make_shared<detail::ObjectLife>();
  bool destroy_requested_ = false;
  bool removing_ = false;                                            // hooks of its removal are running
  mutable std::unique_ptr<CancellationTokenSource> destroy_source_;  // made on first ask
};

}  // namespace engine
