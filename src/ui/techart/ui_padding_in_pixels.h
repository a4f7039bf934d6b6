#pragma once

#include "engine/runtime/math.h"
#include "ui/techart/screen_fitter.h"

namespace CalMorren::UI {

// Insets its element by a distance in density-independent pixels, sized
// for the banner ad shown on the device.
class UIPaddingInPixels : public TechArt::ScreenFitter<UIPaddingInPixels> {
 public:
  enum class Mode { TopPadding = 1, LeftPadding = 2, BottomPadding = 3, RightPadding = 4, Height = 5 };

  using ScreenFitter::ScreenFitter;

  float smallBannerPadding = 0;
  float bigBannerPadding = 0;
  bool adjustForAdaptiveBanners = false;
  Mode mode = Mode::TopPadding;

  void UpdatePadding();
  [[nodiscard]] float GetPadding() const;
  // Applies the padding and returns the offset (canvas units).
  engine::Vector2 ApplyPadding();
  void DoApplyPadding(engine::Vector2 offset);

 protected:
  void Apply() override { UpdatePadding(); }

 private:
  [[nodiscard]] bool BigBannerShown() const;

  engine::Vector2 previousUiOffset_{};
};

}  // namespace CalMorren::UI
