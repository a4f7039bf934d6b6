/*
 * Declares the lose popup's component, which sits between its widgets and a presenter. The
 * presenter pushes the camera, level number and reward in through the setters, and clicks come
 * back out as events.
 */
#pragma once

#include <string_view>

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/screen.h"

namespace engine {
class Camera;
class Canvas;
class TextLabel;
}  // namespace engine

namespace level::screens {

// Shown when a level is lost: its number, the coins a win would have paid,
// try again and close.
class LoseGameplayScreen final
    : public engine::ComponentBase<LoseGameplayScreen, CalMorren::Sembrolith::UI::Components::Screen> {
 public:
  LoseGameplayScreen() = default;
  // Used for cloning; RemapReferences must follow before the copy's pointers are used.
  LoseGameplayScreen(const LoseGameplayScreen& other);

  // These pointers do not own their targets, which belong to the same object tree. They are null
  // until the prefab builder sets them.
  engine::Canvas* canvas = nullptr;
  engine::TextLabel* titleLabel = nullptr;
  engine::TextLabel* rewardLabel = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* tryAgainButton = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* closeButton = nullptr;

  engine::Event<> TryAgainButtonClicked;
  engine::Event<> CloseButtonClicked;

  void Initialize() override;
  void OnDestroy() override;
  void SetCamera(engine::Camera* camera);
  // "Level {n}".
  void SetLevelNumber(int levelNumber);
  void SetReward(int reward);

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // Links from the buttons to the events above, made in Initialize and dropped in OnDestroy.
  engine::Subscription tryAgain_;
  engine::Subscription close_;
};

inline constexpr std::string_view kLoseGameplayScreenPrefab = "Gameplay/LoseGameplayScreen";

void RegisterLoseGameplayScreenPrefab();

}  // namespace level::screens
