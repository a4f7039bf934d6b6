#pragma once

#include "engine/ui/layout_solver.h"

namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  // Places every layout group on `root` and below it now, outer groups
  // first (each measures its children's content as it goes).
  static void ForceRebuildLayoutImmediate(RectTransform& root);

  // What a rect asks of a group above it: the largest of its content
  // components' wishes, then its LayoutElement's set values.
  [[nodiscard]] static LayoutItem Measure(const RectTransform& rect);
};

}  // namespace engine
