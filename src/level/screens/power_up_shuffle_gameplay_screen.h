#pragma once

#include <string_view>

#include "engine/runtime/event.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/screen.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace level::screens {

// A dimmed layer over the level while the player picks the bottle to
// shuffle; a tap on it (not on a bottle) gives the shuffle up. Its object
// is active from an opening start to a closing end.
class PowerUpShuffleGameplayScreen final
    : public engine::ComponentBase<PowerUpShuffleGameplayScreen, CalMorren::Sembrolith::UI::Components::Screen> {
 public:
  PowerUpShuffleGameplayScreen() = default;
  PowerUpShuffleGameplayScreen(const PowerUpShuffleGameplayScreen& other)
      : ComponentBase(other), canvas(other.canvas), backgroundButton(other.backgroundButton) {}

  engine::Canvas* canvas = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* backgroundButton = nullptr;

  engine::Event<> Clicked;

  // Links the background's taps and the object's activity to the screen.
  void Initialize() override;
  void SetCamera(engine::Camera* camera);
  // The layout shows no tip.
  void ShowTip() {}

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Subscription background_;
  engine::Subscription openStart_;
  engine::Subscription closeComplete_;
};

inline constexpr std::string_view kPowerUpShuffleGameplayScreenPrefab = "Gameplay/PowerUpShuffleGameplayScreen";

void RegisterPowerUpShuffleGameplayScreenPrefab();

}  // namespace level::screens
