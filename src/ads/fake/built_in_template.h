#pragma once

#include <string_view>

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"

namespace ads {

// A new instance of the built-in template `name` at the top of the scene,
// and its component T (inactive objects included); null, leaving nothing
// behind, when the template is missing or holds no T.
template <class T>
T* InstantiateBuiltIn(std::string_view name) {
  const auto found = engine::PrefabRegistry::Find(name);
  engine::GameObject* root = found ? found->Instantiate() : nullptr;
  T* component = root ? root->GetComponentInChildren<T>(true) : nullptr;
  if (component == nullptr && root != nullptr) engine::Object::Destroy(root);
  return component;
}

}  // namespace ads
