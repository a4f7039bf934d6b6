#pragma once

namespace engine {
class ObjectTemplate;
}  // namespace engine

namespace Calmorren::LiveOps {

class LiveOpsPopupComponent;

// Makes a creative's popup from its template. The facade holds it for the
// creative modules, so a host can put its own instantiation in their place.
class ICreativeInstantiatePrefabFactory {
 public:
  virtual ~ICreativeInstantiatePrefabFactory() = default;
  // The popup component of a new instance of the template.
  virtual LiveOpsPopupComponent& InstantiatePrefab(const engine::ObjectTemplate& popupTemplate) const = 0;
};

}  // namespace Calmorren::LiveOps
