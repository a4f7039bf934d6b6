#pragma once

#include "engine/assets/object_template.h"
#include "liveops/core/i_creative_instantiate_prefab_factory.h"
#include "liveops/creatives/live_ops_popup_component.h"

namespace Calmorren::LiveOps {

// Makes a creative's popup as a new scene instance of its template.
class CreativeInstantiatePrefabFactory final : public ICreativeInstantiatePrefabFactory {
 public:
  // Throws std::runtime_error, leaving no instance, when the template has no
  // popup component.
  LiveOpsPopupComponent& InstantiatePrefab(const engine::ObjectTemplate& popupTemplate) const override;
};

}  // namespace Calmorren::LiveOps
