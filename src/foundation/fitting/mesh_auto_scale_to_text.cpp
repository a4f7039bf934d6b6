/*
 * Waits one frame after each enable, then reads the label's bounds once and writes the
 * background's local scale and position from them.
 */
#include "foundation/fitting/mesh_auto_scale_to_text.h"

#include "engine/async/awaitables.h"
#include "engine/render/bounds.h"

namespace foundation {

void MeshAutoScaleToText::OnEnable() { FitAfterAFrame().Forget(); }

engine::Task<> MeshAutoScaleToText::FitAfterAFrame() {
  co_await engine::NextFrame(destroyCancellationToken());
  // Both references are tested only after the wait, since either object may be gone by then.
  if (!textMesh || !background) co_return;
  textMesh->ForceMeshUpdate();
  const engine::Bounds bounds = textMesh->textBounds();
  // Extents are half sizes, hence the doubling: an extent of 1.5 with padding 0.1 gives a scale of
  // 3.1.
  background->set_localScale({2 * bounds.extents.x + padding.x, 2 * bounds.extents.y + padding.y, 1});
  background->set_localPosition({bounds.center.x, bounds.center.y, bounds.center.z + 0.01f});
}

}  // namespace foundation
