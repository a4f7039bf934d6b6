/*
 * Instantiates a popup template and returns the popup component on the new object, or destroys
 * that object and throws.
 */
#include "liveops/creatives/creative_instantiate_prefab_factory.h"

#include <stdexcept>

#include "engine/runtime/game_object.h"

namespace Calmorren::LiveOps {

LiveOpsPopupComponent& CreativeInstantiatePrefabFactory::InstantiatePrefab(
    const engine::ObjectTemplate& popupTemplate) const {
  engine::GameObject* instance = popupTemplate.Instantiate();
  LiveOpsPopupComponent* popup = instance->GetComponent<LiveOpsPopupComponent>();
  if (!popup) {
    // The caller receives only the exception, with no pointer to clean up by.
    engine::Object::Destroy(instance);
    throw std::runtime_error("the template has no LiveOpsPopupComponent");
  }
  return *popup;
}

}  // namespace Calmorren::LiveOps
