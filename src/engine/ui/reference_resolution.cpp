/*
 * Blends the width and height ratios as base-2 logarithms: a doubled width with an unchanged
 * height at match 0.5 gives exp2(0.5), about 1.41.
 */
#include "engine/ui/reference_resolution.h"

#include <cmath>

namespace engine {

float ReferenceScaleFactor(Vector2 screen, Vector2 reference, float match) {
  // An empty or negative size has no usable ratio, so the scale falls back to 1.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
  const float log_width = std::log2(screen.x / reference.x);
  const float log_height = std::log2(screen.y / reference.y);
  return std::exp2(Lerp(log_width, log_height, Clamp01(match)));
}

}  // namespace engine
