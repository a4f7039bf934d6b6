#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/di/resolution_error.h"

namespace engine::di {

// Resolves services registered in a scope or, failing that, in its parents.
// A scope can resolve itself as IObjectResolver and as LifetimeScope.
class IObjectResolver {
 public:
  virtual ~IObjectResolver() = default;

  // The service exposed as T; of several registrations the latest wins.
  // Throws ResolutionError when no scope registers T or it cannot be made.
  template <class T>
  std::shared_ptr<T> Resolve() {
    return std::static_pointer_cast<T>(ResolveErased(typeid(T), true));
  }

  // As Resolve, but null when no scope registers T. A registered service that
  // fails to be made still throws.
  template <class T>
  std::shared_ptr<T> TryResolve() {
    return std::static_pointer_cast<T>(ResolveErased(typeid(T), false));
  }

  // Every registration exposed as T, in registration order, taken from the
  // nearest scope that has any; empty when none has.
  template <class T>
  std::vector<std::shared_ptr<T>> ResolveAll() {
    std::vector<std::shared_ptr<T>> all;
    for (auto& object : ResolveAllErased(typeid(T))) all.push_back(std::static_pointer_cast<T>(object));
    return all;
  }

 protected:
  // The erased pointers point at the T sub-object of the service.
  virtual std::shared_ptr<void> ResolveErased(const std::type_info& type, bool required) = 0;
  virtual std::vector<std::shared_ptr<void>> ResolveAllErased(const std::type_info& type) = 0;
};

}  // namespace engine::di
