#pragma once

#include "ui/techart/screen_fitter.h"

namespace CalMorren::UI {

// Shifts or grows its element by `padding` while the screen has a top (or
// bottom) safe-area inset, and back when it goes.
class IPhoneXCheck : public TechArt::ScreenFitter<IPhoneXCheck> {
 public:
  enum class Mode {
    Position = 0,
    PreferredHeight = 1,
    TopPadding = 2,
    BottomPadding = 3,
    LayoutGroupTopPadding = 4,
    LayoutGroupBottomPadding = 5,
    Height = 6,
    MinHeight = 7,
    Width = 8
  };
  enum class SafeArea { Top = 1, Bottom = 2 };

  using ScreenFitter::ScreenFitter;

  Mode mode = Mode::Position;
  SafeArea safeArea = SafeArea::Top;
  float padding = 0;

  [[nodiscard]] bool adjustmentEnabled() const { return adjustmentEnabled_; }

  void CanvasChangedHandler() { UpdateAdjustment(NeedToApplyAdjustment()); }
  [[nodiscard]] bool NeedToApplyAdjustment();
  void UpdateAdjustment(bool newValue);
  virtual void DoAdjustment(float paddingOffset);
  // Applies every not yet adjusted check in the loaded scenes.
  static void ForceApply();

 protected:
  void Apply() override { CanvasChangedHandler(); }

 private:
  bool adjustmentEnabled_ = false;
};

}  // namespace CalMorren::UI
