#pragma once

#include "engine/async/task.h"
#include "engine/runtime/component.h"
#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/transform.h"
#include "engine/ui/text_label.h"

namespace foundation {

// Sizes a background to a world-space text: a frame after each enable,
// once the text has its mesh, the background is scaled to the text's box
// plus `padding` and put just behind its centre.
class MeshAutoScaleToText : public engine::ComponentBase<MeshAutoScaleToText> {
 public:
  engine::ObjectRef<engine::TextLabel> textMesh;
  engine::ObjectRef<engine::Transform> background;
  engine::Vector2 padding{0.1f, 0.1f};

 protected:
  void OnEnable() override;

 private:
  engine::Task<> FitAfterAFrame();
};

}  // namespace foundation
