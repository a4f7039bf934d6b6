#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/event.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/screen.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace level::screens {

// A small in-level dialog that asks to confirm a choice: a confirm and a
// close button, reported as events.
class ConfirmDialogScreen : public CalMorren::Sembrolith::UI::Components::Screen {
 public:
  engine::Canvas* canvas = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* closeButton = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* confirmButton = nullptr;

  engine::Event<> Confirmed;
  engine::Event<> CloseClicked;

  void Initialize() override;
  void OnDestroy() override;
  void SetCamera(engine::Camera* camera);

 protected:
  ConfirmDialogScreen() = default;
  ConfirmDialogScreen(const ConfirmDialogScreen& other)
      : Screen(other), canvas(other.canvas), closeButton(other.closeButton), confirmButton(other.confirmButton) {}
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Subscription close_;
  engine::Subscription confirm_;
};

// Asks before leaving the level for the lobby.
class SettingsConfirmExitGameplayScreen final
    : public engine::ComponentBase<SettingsConfirmExitGameplayScreen, ConfirmDialogScreen> {
 public:
  engine::Event<>& ReturnToMenuClicked() { return Confirmed; }
};

// Asks before restarting the level.
class SettingsConfirmRestartGameplayScreen final
    : public engine::ComponentBase<SettingsConfirmRestartGameplayScreen, ConfirmDialogScreen> {
 public:
  engine::Event<>& RestartClicked() { return Confirmed; }
};

inline constexpr std::string_view kSettingsConfirmExitGameplayScreenPrefab =
    "Gameplay/SettingsConfirmExitGameplayScreen";
inline constexpr std::string_view kSettingsConfirmRestartGameplayScreenPrefab =
    "Gameplay/SettingsConfirmRestartGameplayScreen";

void RegisterConfirmDialogPrefabs();

}  // namespace level::screens
