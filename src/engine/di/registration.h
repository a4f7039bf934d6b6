#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/di/disposable.h"
#include "engine/di/lifetime.h"
#include "engine/di/object_resolver.h"
#include "engine/di/type_name.h"

// The type-erased form of one registration, shared by the builder and the
// scope. Objects travel as shared_ptr<void> pointing at the registered type.
namespace engine::di::detail {

using ErasedPtr = std::shared_ptr<void>;
// Turns a pointer to the registered type into one to an exposed type.
using Caster = ErasedPtr (*)(const ErasedPtr&);
using DisposableCaster = std::shared_ptr<IDisposable> (*)(const ErasedPtr&);

template <class From, class To>
ErasedPtr Upcast(const ErasedPtr& object) {
  return std::shared_ptr<To>(std::static_pointer_cast<From>(object));
}

// Made objects are disposed by what they are, not by how they are exposed:
// a factory registered as an interface may still return a disposable.
template <class T>
std::shared_ptr<IDisposable> DisposableOf(const ErasedPtr& object) {
  auto typed = std::static_pointer_cast<T>(object);
  if constexpr (std::is_base_of_v<IDisposable, T>) {
    return typed;
  } else if constexpr (std::is_polymorphic_v<T>) {
    return std::dynamic_pointer_cast<IDisposable>(typed);
  } else {
    return nullptr;
  }
}

struct Exposure {
  std::type_index type;
  Caster cast;
};

struct Registration {
  Lifetime lifetime;
  std::function<ErasedPtr(IObjectResolver&)> create;  // empty for a ready instance
  ErasedPtr instance;
  DisposableCaster disposable;
  Exposure self;                    // used when nothing else is exposed
  std::vector<Exposure> exposures;  // in the order they were asked for

  // The registered type's readable name, for error messages: worked out
  // only when one is written, since every scope build registers anew.
  [[nodiscard]] std::string type_name() const { return TypeName(self.type); }

  [[nodiscard]] const Exposure* Find(std::type_index type) const {
    for (const auto& exposure : exposures)
      if (exposure.type == type) return &exposure;
    return nullptr;
  }
  void Expose(std::type_index type, Caster cast) {
    if (Find(type) == nullptr) exposures.push_back(Exposure{type, cast});
  }
};

}  // namespace engine::di::detail
