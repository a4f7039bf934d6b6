/*
 * Looks up the sibling filter's mesh on each call, so a swapped mesh is picked up at once; with no
 * filter or mesh, nothing is drawn and the bounds are default.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh_filter.h"
#include "engine/runtime/game_object.h"

namespace engine {

const Mesh* MeshRenderer::FilterMesh() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
  const Mesh* mesh = FilterMesh();
  return mesh ? mesh->bounds() : Bounds{};
}

void MeshRenderer::Render(RenderContext& context) const {
  if (const Mesh* mesh = FilterMesh()) DrawMesh(context, *mesh, Color::White());
}

}  // namespace engine
