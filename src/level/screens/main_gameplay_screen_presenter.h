#pragma once

#include "app/api/game_camera.h"
#include "app/api/ui_safe_area_service.h"
#include "level/api/main_gameplay_screen_presenter.h"
#include "level/screens/gameplay_screen_handles.h"
#include "level/screens/i_gameplay_screen_presenter.h"
#include "level/screens/main_gameplay_screen.h"

namespace level::screens {

// Loads and opens the main screen on Enter, closes and releases it on Exit,
// and relays its win and lose taps.
class MainGameplayScreenPresenter final : public IGameplayScreenPresenter, public level::MainGameplayScreenPresenter {
 public:
  MainGameplayScreenPresenter(const GameplayScreenHandles& handles, const app::GameCamera& camera,
                              const app::UiSafeAreaService& safeArea);

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;
  engine::Task<> WaitForInstance() override;
  // The live screen, null before Enter and once released.
  level::screens::MainGameplayScreen* ScreenInstance() override { return slot_.Live(); }
  void UpdateLayout(bool hasOrders) override;

  engine::Event<> ClickWin;
  engine::Event<> ClickLose;

 private:
  GameplayScreenSlot<level::screens::MainGameplayScreen> slot_;
  const app::GameCamera& camera_;
  const app::UiSafeAreaService& safeArea_;
  engine::Subscription win_;
  engine::Subscription lose_;
};

// Loads and opens the backdrop; the gameplay scene takes it down.
class BackgroundGameplayScreenPresenter final : public IGameplayScreenPresenter {
 public:
  BackgroundGameplayScreenPresenter(const GameplayScreenHandles& handles, const app::GameCamera& camera);

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;
  [[nodiscard]] BackgroundGameplayScreen* ScreenInstance() const { return slot_.Live(); }

 private:
  GameplayScreenSlot<BackgroundGameplayScreen> slot_;
  const app::GameCamera& camera_;
};

}  // namespace level::screens
