/*
 * Applies a sorting layer and a depth to a bottle, and reports both; unset references are skipped
 * or read as 0 and an empty name.
 */
#include "puzzle/view/layer_handler.h"

namespace puzzle {

void LayerHandler::SetLayer(const std::string& layer, bool foreground) {
  if (sortingGroup) sortingGroup->set_sortingLayerName(layer);
  // Replaces the whole local position, x and y included.
  if (root) root->set_localPosition({0, 0, foreground ? kForegroundDepth : 0.0f});
}

int LayerHandler::SortingOrder() const { return sortingGroup ? sortingGroup->sortingOrder() : 0; }

std::string LayerHandler::SortingLayerName() const { return sortingGroup ? sortingGroup->sortingLayerName() : ""; }

float LayerHandler::GetDepth(const engine::Camera& camera) const {
  return camera.WorldToCameraPoint(transform().position()).z;
}

}  // namespace puzzle
