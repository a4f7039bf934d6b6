/*
 * Switches between the pictures of the loading cover by turning their objects on and off. Both
 * ways of showing a picture first turn everything off, then activate what they need, so pictures
 * from an earlier transition don't linger. Unassigned references are skipped.
 */
#include "app/states/transition_screen.h"

#include "engine/runtime/game_object.h"
#include "engine/runtime/random.h"
#include "engine/ui/canvas.h"

namespace app {
namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

// The copied pointers still refer to the source's objects; RemapReferences then swaps them for
// their counterparts in the clone.
TransitionScreen::TransitionScreen(const TransitionScreen& other)
    : ComponentBase(other),
      canvas(other.canvas),
      loadingScreenPopupContainer(other.loadingScreenPopupContainer),
      loadingScreenContainers(other.loadingScreenContainers),
      splashToMenuLoadingPopupContainer(other.splashToMenuLoadingPopupContainer) {}

void TransitionScreen::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  canvas = map(canvas);
  loadingScreenPopupContainer = map(loadingScreenPopupContainer);
  for (auto*& container : loadingScreenContainers) container = map(container);
  splashToMenuLoadingPopupContainer = map(splashToMenuLoadingPopupContainer);
}

void TransitionScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void TransitionScreen::ResetContainers() {
  SetActive(loadingScreenPopupContainer, false);
  SetActive(splashToMenuLoadingPopupContainer, false);
  for (engine::GameObject* container : loadingScreenContainers) SetActive(container, false);
}

void TransitionScreen::SetRandomLoadingScreen() {
  ResetContainers();
  SetActive(loadingScreenPopupContainer, true);
  if (loadingScreenContainers.empty()) return;
  // The upper bound has to be exclusive: with three pictures the index is 0, 1 or 2. The empty
  // list has already returned above.
  const int index = engine::Random::Range(0, static_cast<int>(loadingScreenContainers.size()));
  SetActive(loadingScreenContainers[static_cast<std::size_t>(index)], true);
}

void TransitionScreen::SetSplashToMenuScreen() {
  ResetContainers();
  SetActive(splashToMenuLoadingPopupContainer, true);
}

}  // namespace app
