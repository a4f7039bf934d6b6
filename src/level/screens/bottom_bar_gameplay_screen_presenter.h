/*
 * Declares the presenter that ties the power-up bar to the gameplay flow. Enter and Exit drive it,
 * while other code can await the bar through WaitForInstance or look at it at once through
 * ScreenInstance, which gives null while none is live.
 */
#pragma once

#include "app/api/game_camera.h"
#include "level/api/bottom_bar_gameplay_screen_presenter.h"
#include "level/screens/bottom_bar_gameplay_screen.h"
#include "level/screens/gameplay_screen_handles.h"
#include "level/screens/i_gameplay_screen_presenter.h"

namespace level::screens {

// Loads, opens, closes and releases the power-up bar.
class BottomBarGameplayScreenPresenter final : public IGameplayScreenPresenter,
                                               public level::BottomBarGameplayScreenPresenter {
 public:
  BottomBarGameplayScreenPresenter(const GameplayScreenHandles& handles, const app::GameCamera& camera);

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;
  engine::Task<level::BottomBarGameplayScreen*> WaitForInstance() override;
  [[nodiscard]] bool IsEmptyInstance() const { return slot_.Live() == nullptr; }
  [[nodiscard]] level::screens::BottomBarGameplayScreen* ScreenInstance() const { return slot_.Live(); }

 private:
  // The single source of truth for the screen; the accessors above ask it each time instead of
  // keeping a pointer.
  GameplayScreenSlot<level::screens::BottomBarGameplayScreen> slot_;
  // Held by reference, so the camera must outlive the presenter.
  const app::GameCamera& camera_;
};

}  // namespace level::screens
