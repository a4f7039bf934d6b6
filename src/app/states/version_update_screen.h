#pragma once

#include "engine/runtime/event.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/screen.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace app {

// The popup that asks the player to update; a forced update hides its ways
// to decline.
class VersionUpdateScreen final
    : public engine::ComponentBase<VersionUpdateScreen, CalMorren::Sembrolith::UI::Components::Screen> {
 public:
  using Button = CalMorren::Sembrolith::UI::Components::Button;

  VersionUpdateScreen() = default;
  VersionUpdateScreen(const VersionUpdateScreen& other);

  // True when the player chose to update.
  engine::Event<bool> CloseClicked;

  Button* updateButton = nullptr;
  Button* closeButton = nullptr;
  Button* closeBackgroundButton = nullptr;
  engine::Canvas* canvas = nullptr;

  // Also wires the three buttons.
  void Initialize() override;
  void SetCamera(engine::Camera* camera);
  void UpdateCloseButtonState(bool isForceUpdate);

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void OnUpdateClicked() { CloseClicked.Raise(true); }
  void OnCloseClicked() { CloseClicked.Raise(false); }

  engine::Subscription update_;
  engine::Subscription close_;
  engine::Subscription closeBackground_;
};

}  // namespace app
