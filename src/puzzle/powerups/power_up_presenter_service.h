#pragma once

#include <memory>

#include "engine/di/entry_points.h"
#include "engine/di/object_resolver.h"
#include "level/api/bottom_bar_gameplay_screen_presenter.h"
#include "puzzle/powerups/power_up_model_dictionary.h"
#include "puzzle/powerups/power_up_presenter_dictionary.h"

namespace puzzle {

// Once the bottom bar exists, gives each power-up (in configuration order)
// a presenter on the button of the same position. Models beyond the bar's
// buttons get none, and that is logged as an error.
class PowerUpPresenterService final : public engine::di::IAsyncStartable {
 public:
  PowerUpPresenterService(std::shared_ptr<engine::di::IObjectResolver> objectResolver,
                          std::shared_ptr<level::BottomBarGameplayScreenPresenter> bottomBarGameplayScreenPresenter,
                          std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary,
                          std::shared_ptr<PowerUpPresenterDictionary> powerUpPresenterDictionary);

  engine::Task<> StartAsync(engine::CancellationToken cancellation) override;

 private:
  std::shared_ptr<engine::di::IObjectResolver> objectResolver_;
  std::shared_ptr<level::BottomBarGameplayScreenPresenter> bottomBarGameplayScreenPresenter_;
  std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary_;
  std::shared_ptr<PowerUpPresenterDictionary> powerUpPresenterDictionary_;
};

}  // namespace puzzle
