#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/runtime/component.h"

namespace engine {

namespace component_cast_detail {
inline constexpr std::ptrdiff_t kNoMatch = PTRDIFF_MIN;

// Where the T part sits within a whole object of `component`'s dynamic type,
// or kNoMatch: a real dynamic_cast the first time for each dynamic type.
template <class T>
std::ptrdiff_t OffsetOf(Component* component, const std::type_info& type, char* whole) {
  static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const auto [known, added] = offsets.try_emplace(&type, kNoMatch);
  if (added)
    if (T* cast = dynamic_cast<T*>(component))
      known->second = reinterpret_cast<char*>(const_cast<std::remove_const_t<T>*>(cast)) - whole;
  return known->second;
}
}  // namespace component_cast_detail

// dynamic_cast<T*> of a component, remembered per dynamic type: a cast that
// fails compares type names all along the class chain, and component
// lookups run for every object each frame. The first cast of each dynamic
// type to T is a real dynamic_cast; later ones reuse where it led (the
// offset of the T part within the whole object, fixed for a dynamic type),
// from a few slots picked by the type's address before the table of all.
// Main thread only, like every other object access.
template <class T>
T* ComponentCast(Component* component) {
  using component_cast_detail::kNoMatch;
  if (component == nullptr) return nullptr;
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNoMatch;
  };
  static std::array<Slot, 16> recent;
  const std::type_info& type = typeid(*component);
  auto* whole = static_cast<char*>(dynamic_cast<void*>(component));
  Slot& slot = recent[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % recent.size()];
  if (slot.type != &type) slot = {&type, component_cast_detail::OffsetOf<T>(component, type, whole)};
  return slot.offset == kNoMatch ? nullptr : reinterpret_cast<T*>(whole + slot.offset);
}

template <class T>
const T* ComponentCast(const Component* component) {
  return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace engine
