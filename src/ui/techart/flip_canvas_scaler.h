#pragma once

#include "engine/runtime/math.h"
#include "ui/techart/screen_fitter.h"

namespace CalMorren::UI {

// Picks its canvas scaler's reference resolution for phones, and for wide
// screens in portrait or landscape.
class FlipCanvasScaler : public TechArt::ScreenFitter<FlipCanvasScaler> {
 public:
  using ScreenFitter::ScreenFitter;

  engine::Vector2 phoneReferenceResolution{};
  engine::Vector2 tabletPortraitReferenceResolution{};
  engine::Vector2 tabletLandscapeReferenceResolution{};

  void ApplyCanvasResolution();

 protected:
  void Apply() override { ApplyCanvasResolution(); }
};

}  // namespace CalMorren::UI
