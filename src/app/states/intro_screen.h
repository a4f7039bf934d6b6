#pragma once

#include "ui/sembrolith/screen.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace app {

// The loading screen of the start-up with its progress bar and label.
class IntroScreen final : public engine::ComponentBase<IntroScreen, CalMorren::Sembrolith::UI::Components::Screen> {
 public:
  IntroScreen() = default;
  IntroScreen(const IntroScreen& other);

  engine::Canvas* canvas = nullptr;
  // The bar's fill, stretched from the left edge to the bar's value.
  engine::RectTransform* progressBar = nullptr;
  engine::TextLabel* progressText = nullptr;

  void SetCamera(engine::Camera* camera);
  // "Loading {n}%" for the whole percent, and the bar a little ahead.
  void UpdateProgress(float progress);
  // The bar's value; it may run past 1, the fill stops at full.
  [[nodiscard]] float ProgressBarValue() const { return progressBarValue_; }

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  float progressBarValue_ = 0;
};

}  // namespace app
