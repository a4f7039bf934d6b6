#pragma once

#include <optional>

#include "app/api/game_camera.h"
#include "app/api/game_end_flow.h"
#include "app/api/ui_safe_area_service.h"
#include "devtools/api/i_debug_service.h"
#include "engine/async/task.h"
#include "foundation/data_source.h"
#include "meta/api/coins_widget.h"
#include "meta/api/i_user_coins_service.h"

namespace level::screens::testing {

class NoCamera final : public app::GameCamera {
 public:
  [[nodiscard]] engine::Camera* Camera() const override { return nullptr; }
};

class FixedSafeArea final : public app::UiSafeAreaService {
 public:
  [[nodiscard]] float GetOffset() const override { return offset; }
  float offset = 0;
};

// Shows a fixed balance in the widget it is given.
class BalanceOnly final : public meta::CoinsWidgetPresenter {
 public:
  engine::Task<> Enter(meta::CoinsWidget* widget) override {
    if (widget != nullptr) widget->SetCoins(1250);
    return engine::Task<>::CompletedTask();
  }
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }
  void Dispose() override {}
};

// A level pays five coins per level number; the balance is not used here.
class CoinsPerLevel final : public meta::IUserCoinsService {
 public:
  [[nodiscard]] int CurrentCoins() const override { return 0; }
  void SetCoins(int) override {}
  void AddCoins(int) override {}
  void RemoveCoins(int) override {}
  [[nodiscard]] int GetCoinsForLevelWin(int levelNumber) const override { return 5 * levelNumber; }
  [[nodiscard]] int GetCoinsForRewardedAd(int levelNumber) const override { return 5 * levelNumber; }
};

// The developer menu's host with settable answers; counts menu openings.
class FakeDebugService final : public devtools::IDebugService {
 public:
  [[nodiscard]] bool IsInitialized() const override { return initialized; }
  void OpenDebugMenu() override { ++menuOpened; }
  [[nodiscard]] bool ShouldShowGameplayDebugButtons() const override { return showGameplayButtons; }
  // The tester switches the in-level buttons.
  void ToggleGameplayButtons(bool show) {
    showGameplayButtons = show;
    GameplayDebugButtonToggled.Raise();
  }

  bool initialized = true;
  bool showGameplayButtons = false;
  int menuOpened = 0;
};

// The game-end configuration as the test sets it; none reads as a failed
// load without a value.
class FixedGameEndFlow final : public Calmorren::Data::IDataSource<app::GameEndFlow> {
 public:
  UpdatedEvent& Updated() override { return updated_; }
  Calmorren::Data::ActionResult<app::GameEndFlow> Load() override {
    return {value, value ? Calmorren::Data::ErrorCode::None : Calmorren::Data::ErrorCode::DataSourceEmpty};
  }
  std::optional<app::GameEndFlow> value;

 private:
  UpdatedEvent updated_;
};

}  // namespace level::screens::testing
