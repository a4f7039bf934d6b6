/*
 * Drives the loading screen's label and bar from a progress fraction, and moves its widget
 * pointers over when the screen is cloned.
 */
#include "app/states/intro_screen.h"

#include <algorithm>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

namespace app {

IntroScreen::IntroScreen(const IntroScreen& other)
    : ComponentBase(other), canvas(other.canvas), progressBar(other.progressBar), progressText(other.progressText) {}

// The copy constructor leaves the pointers on the source's widgets; here they are swapped for what
// the clone map gives.
void IntroScreen::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  canvas = map(canvas);
  progressBar = map(progressBar);
  progressText = map(progressText);
}

void IntroScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void IntroScreen::UpdateProgress(float progress) {
  if (progressText != nullptr)
    progressText->set_text("Loading " + std::to_string(static_cast<int>(progress * 100)) + "%");
  // At 1 the label reads 100% and this value is 1.1, which the clamp draws as a full bar.
  progressBarValue_ = progress + 0.1f;
  if (progressBar != nullptr) progressBar->set_anchorMax({std::clamp(progressBarValue_, 0.0f, 1.0f), 1});
}

}  // namespace app
