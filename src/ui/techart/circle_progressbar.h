/*
 * Keeps no progress of its own: the image's fill amount is the value. Without an image, reading
 * gives 0 and writing does nothing.
 */
#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/image.h"

namespace CalMorren::UI {

// A radial fill image read and written as a 0..1 progress.
class CircleProgressbar final : public engine::ComponentBase<CircleProgressbar> {
 public:
  engine::Image* progressBarImage = nullptr;

  [[nodiscard]] float Progress() const { return progressBarImage != nullptr ? progressBarImage->fillAmount() : 0.0f; }
  void SetProgress(float value) {
    if (progressBarImage != nullptr) progressBarImage->set_fillAmount(value);
  }

 protected:
  void Awake() override {
    // An image assigned beforehand is kept; otherwise the one on the same object is used.
    if (progressBarImage == nullptr) progressBarImage = gameObject().GetComponent<engine::Image>();
  }
};

}  // namespace CalMorren::UI
