#pragma once

#include <memory>
#include <vector>

#include "analytics/api/i_analytics_service.h"
#include "app/api/glimo_shop_trigger.h"
#include "engine/runtime/event.h"
#include "level/api/i_level_progression.h"
#include "level/api/power_up_button_view.h"
#include "meta/api/audio_service.h"
#include "meta/api/i_user_coins_service.h"
#include "puzzle/powerups/power_up_model.h"

namespace puzzle {

// One power-up button: shows the model's stock, price or lock, follows its
// blocker chain with the button's interactivity, and turns taps into an
// activation or, when the player can afford nothing, a trip to the shop.
class PowerUpPresenter {
 public:
  static constexpr const char* LOCKED_BY_LEVEL = "LOCKED_BY_LEVEL";

  PowerUpPresenter(std::shared_ptr<level::ILevelProgression> levelProgression,
                   std::shared_ptr<meta::IUserCoinsService> userCoinsService,
                   std::shared_ptr<app::GlimoShopTrigger> shopTrigger,
                   std::shared_ptr<analytics::IAnalyticsService> analyticsService,
                   std::shared_ptr<meta::AudioService> audioService);
  ~PowerUpPresenter();
  PowerUpPresenter(const PowerUpPresenter&) = delete;
  PowerUpPresenter& operator=(const PowerUpPresenter&) = delete;

  // The view may go before or after the presenter.
  void Initialize(std::shared_ptr<PowerUpModel> inModel, level::PowerUpButtonView& inView);
  void Refresh();
  // Null when there is no view.
  [[nodiscard]] engine::GameObject* ButtonGameObject() const;
  [[nodiscard]] const std::shared_ptr<PowerUpModel>& Model() const { return model_; }
  void Dispose();

 private:
  void OnClicked();
  void OnDisableClicked();
  void SetInteractive(bool isEnabled);

  std::shared_ptr<level::ILevelProgression> levelProgression_;
  std::shared_ptr<meta::IUserCoinsService> userCoinsService_;
  std::shared_ptr<app::GlimoShopTrigger> shopTrigger_;
  std::shared_ptr<analytics::IAnalyticsService> analyticsService_;
  std::shared_ptr<meta::AudioService> audioService_;
  std::shared_ptr<PowerUpModel> model_;
  level::PowerUpButtonView* view_ = nullptr;
  // The view's handlers run only while this presenter lives.
  std::vector<engine::Subscription> modelSubscriptions_;
};

}  // namespace puzzle
