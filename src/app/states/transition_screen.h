#pragma once

#include <vector>

#include "ui/sembrolith/screen.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace engine

namespace app {

// The loading cover: one of several loading pictures, or the picture shown
// on the way from the splash to the lobby.
class TransitionScreen final
    : public engine::ComponentBase<TransitionScreen, CalMorren::Sembrolith::UI::Components::Screen> {
 public:
  TransitionScreen() = default;
  TransitionScreen(const TransitionScreen& other);

  engine::Canvas* canvas = nullptr;
  engine::GameObject* loadingScreenPopupContainer = nullptr;
  std::vector<engine::GameObject*> loadingScreenContainers;
  engine::GameObject* splashToMenuLoadingPopupContainer = nullptr;

  void SetCamera(engine::Camera* camera);
  void ResetContainers();
  // Shows one loading picture chosen uniformly; with no pictures only the
  // picture holder is shown.
  void SetRandomLoadingScreen();
  void SetSplashToMenuScreen();

 protected:
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace app
