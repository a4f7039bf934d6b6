#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/math.h"

namespace engine {

// Sets its canvas's scale factor: a constant one, or one that fits a
// reference resolution to the screen.
class CanvasScaler : public ComponentBase<CanvasScaler> {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  [[nodiscard]] ScaleMode uiScaleMode() const { return mode_; }
  void set_uiScaleMode(ScaleMode mode) { mode_ = mode; }
  [[nodiscard]] float scaleFactor() const { return scale_factor_; }
  void set_scaleFactor(float factor) { scale_factor_ = factor > 0 ? factor : 1; }
  [[nodiscard]] Vector2 referenceResolution() const { return reference_; }
  void set_referenceResolution(Vector2 resolution) { reference_ = resolution; }
  // 0 matches the width, 1 the height.
  [[nodiscard]] float matchWidthOrHeight() const { return match_; }
  void set_matchWidthOrHeight(float match) { match_ = Clamp01(match); }

  [[nodiscard]] float ScaleFactorFor(Vector2 screen) const;

 private:
  ScaleMode mode_ = ScaleMode::ConstantPixelSize;
  float scale_factor_ = 1;
  Vector2 reference_{800, 600};
  float match_ = 0;
};

}  // namespace engine
