#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/runtime/component.h"

namespace engine {

// dynamic_cast<T*> of a component, remembered per dynamic type: a cast that
// fails compares type names all along the class chain, and component
// lookups run for every object each frame. The first cast of each dynamic
// type to T is a real dynamic_cast; later ones reuse where it led (the
// offset of the T part within the whole object, fixed for a dynamic type).
// Main thread only, like every other object access.
template <class T>
T* ComponentCast(Component* component) {
  if (component == nullptr) return nullptr;
  static constexpr std::ptrdiff_t kNoMatch = PTRDIFF_MIN;
  static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  auto* whole = static_cast<char*>(dynamic_cast<void*>(component));
  const auto [known, added] = offsets.try_emplace(&typeid(*component), kNoMatch);
  if (added)
    if (T* cast = dynamic_cast<T*>(component))
      known->second = reinterpret_cast<char*>(const_cast<std::remove_const_t<T>*>(cast)) - whole;
  return known->second == kNoMatch ? nullptr : reinterpret_cast<T*>(whole + known->second);
}

template <class T>
const T* ComponentCast(const Component* component) {
  return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace engine
