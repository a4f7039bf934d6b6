#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/transform.h"

namespace puzzle {

// Development aid for a bottle view: P moves the pivot of the object's
// PivotHandler to `pivotTransform`, R puts it back.
class PivotHandlerTest : public engine::ComponentBase<PivotHandlerTest> {
 public:
  engine::ObjectRef<engine::Transform> pivotTransform;

  void Update() override;
};

}  // namespace puzzle
