#pragma once

#include "app/api/app_triggers.h"
#include "app/api/game_camera.h"
#include "app/api/ui_safe_area_service.h"
#include "app/api/win_trigger.h"
#include "devtools/api/i_debug_level_switching_service.h"
#include "devtools/api/i_debug_service.h"
#include "engine/async/task.h"
#include "level/api/i_level_progression.h"
#include "level/screens/debug_gameplay_screen.h"
#include "level/screens/gameplay_screen_handles.h"
#include "level/screens/i_gameplay_screen_presenter.h"
#include "meta/api/i_user_progression.h"

namespace level::screens {

// What the debug overlay's presenter works with.
struct DebugOverlayServices {
  devtools::IDebugLevelSwitchingService& levelSwitching;
  devtools::IDebugService& debug;
  const app::UiSafeAreaService& safeArea;
  const app::GameCamera& camera;
  app::WinTrigger& winTrigger;
  app::LoseRevivableTrigger& loseRevivableTrigger;
  app::ReloadGameSceneTrigger& reloadGameSceneTrigger;
  meta::IUserProgression& userProgression;
  ILevelProgression& levelProgression;
  IGameplayScreenPresenter& mainPresenter;
  IGameplayScreenPresenter& topBarPresenter;
};

// Shows the testers' overlay while the developer tools say so, also when
// that changes during the level, and answers its buttons.
class DebugGameplayScreenPresenter final : public IGameplayScreenPresenter {
 public:
  DebugGameplayScreenPresenter(const GameplayScreenHandles& handles, DebugOverlayServices services);

  engine::Task<> Enter() override;
  // Removes the overlay at once, without animation.
  engine::Task<> Exit() override;
  engine::Task<> LoadDebugScreen();
  void UnloadDebugScreen();
  [[nodiscard]] DebugGameplayScreen* ScreenInstance() const { return slot_.Live(); }

 private:
  void OnGameplayDebugButtonToggled();
  void SwitchLevel(int delta);

  GameplayScreenSlot<DebugGameplayScreen> slot_;
  DebugOverlayServices services_;
  engine::Subscription toggled_;
  std::vector<engine::Subscription> buttons_;
};

}  // namespace level::screens
