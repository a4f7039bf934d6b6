/*
 * Draws one rectangle with the chosen texture part and colour, or nothing without a RectTransform.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

void RawImage::PopulateMesh(UIMesh& mesh) const {
  const RectTransform* rect = rectTransform();
  if (rect == nullptr) return;
  mesh.AddRect(rect->rect(), uv_rect_, color());
}

}  // namespace engine
