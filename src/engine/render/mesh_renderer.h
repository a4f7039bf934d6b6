#pragma once

#include "engine/render/renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object with its material's shader.
class MeshRenderer : public ComponentBase<MeshRenderer, Renderer> {
 public:
  [[nodiscard]] Bounds localBounds() const override;
  void Render(RenderContext& context) const override;

 private:
  [[nodiscard]] const Mesh* FilterMesh() const;
};

}  // namespace engine
