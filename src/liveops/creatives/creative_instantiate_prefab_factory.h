#pragma once

#include "engine/assets/object_template.h"
#include "liveops/creatives/live_ops_popup_component.h"

namespace Calmorren::LiveOps {

// Makes a creative's popup from its template.
class CreativeInstantiatePrefabFactory final {
 public:
  // A new instance of the template in the scene; throws std::runtime_error,
  // leaving no instance, when it has no popup component.
  LiveOpsPopupComponent& InstantiatePrefab(const engine::ObjectTemplate& popupTemplate) const;
};

}  // namespace Calmorren::LiveOps
