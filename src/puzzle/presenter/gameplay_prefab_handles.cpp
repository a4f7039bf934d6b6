/*
 * Builds the list of bottle view keys and makes or destroys instances from them. The list, the
 * validator's limit and the registered prefabs all start from the shipped views, and an instance
 * is then looked up by key in the prefab registry.
 */
#include "puzzle/presenter/gameplay_prefab_handles.h"

#include <stdexcept>

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/run_once.h"
#include "puzzle/animation/regular_bottle_view.h"

namespace puzzle {
namespace {

constexpr const char* kBottleViewPrefix = "RegularBottleView/";

}  // namespace

GameplayPrefabHandles GameplayPrefabHandles::Shipped() {
  engine::RunOnce([] { RegisterBottleViewPrefabs(); });
  GameplayPrefabHandles handles;
  const auto views = BottleViewsSettings::Shipped().views.size();
  // The position in the list is the view id, so id 3 is found under "RegularBottleView/3".
  for (std::size_t id = 0; id < views; ++id) handles.BottlesView.push_back(kBottleViewPrefix + std::to_string(id));
  return handles;
}

level::LevelConfigValidator ShippedLevelValidator() {
  return level::LevelConfigValidator(GameplayPrefabHandles::Shipped().BottlesView.size());
}

engine::Task<RegularBottleView*> GetBottleViewInstanceAsync(const std::string& key, engine::Transform* parent) {
  const auto prefab = engine::PrefabRegistry::Find(key);
  if (!prefab) throw std::out_of_range("no bottle view prefab \"" + key + "\"");
  engine::GameObject* root = prefab->Instantiate(parent);
  RegularBottleView* view = root != nullptr ? root->GetComponent<RegularBottleView>() : nullptr;
  if (view == nullptr) {
    // The instance already hangs under the parent, so it is removed before the throw or it would
    // stay in the scene.
    if (root != nullptr) engine::Object::Destroy(root);
    throw std::out_of_range("prefab \"" + key + "\" is not a bottle view");
  }
  co_return view;
}

void DestroyBottleViewInstance(RegularBottleView* view) {
  // The view is only a component; destroying its game object removes the whole instance.
  if (view != nullptr) engine::Object::Destroy(&view->gameObject());
}

}  // namespace puzzle
