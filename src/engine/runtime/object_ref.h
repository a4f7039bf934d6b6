#pragma once

#include <memory>

#include "engine/runtime/object.h"

namespace engine {

// A weak handle to an Object: empty once the object has been removed, so a
// destroyed object counts as absent. Compares by the object it names.
template <class T>
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}  // NOLINT: a null handle reads naturally
  ObjectRef(T* object)          // NOLINT: handles are made from pointers freely
      : object_(object), life_(object ? static_cast<const Object*>(object)->life_ : nullptr) {}
  template <class U>
  requires std::convertible_to<U*, T*> ObjectRef(const ObjectRef<U>& other)  // NOLINT
      : ObjectRef(static_cast<T*>(other.get())) {}

  [[nodiscard]] T* get() const { return life_ && life_->alive ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  void reset() {
    object_ = nullptr;
    life_.reset();
  }

  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }
  friend bool operator==(const ObjectRef& a, const T* b) { return a.get() == b; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const detail::ObjectLife> life_;
};

}  // namespace engine
