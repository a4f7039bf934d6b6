/*
 * Chooses the scale factor for a screen size: the stored constant, or the reference-resolution
 * fit.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/ui/reference_resolution.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return scale_factor_;
  return ReferenceScaleFactor(screen, reference_, match_);
}

}  // namespace engine
