#pragma once

#include <deque>
#include <memory>
#include <string>

#include "analytics/api/i_analytics_service.h"
#include "app/api/app_triggers.h"
#include "app/api/game_camera.h"
#include "app/api/game_end_flow.h"
#include "device/api/i_haptic_service.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "foundation/data_source.h"
#include "level/api/i_level_progression.h"
#include "level/api/i_play_on_service.h"
#include "meta/api/audio_service.h"
#include "meta/api/coins_widget.h"
#include "meta/api/i_user_infinite_lives_service.h"
#include "meta/api/lives_widget.h"
#include "shop/api/i_glimo_shop_lose_offer_presenter.h"

namespace engine {
class Camera;
}

namespace level::gameplay {

// The texts of the lose-revivable screen's steps.
struct LoseRevivableScreenTexts {
  static constexpr const char* ContinueText = "CONTINUE?";
  static constexpr const char* AreYouSureText = "ARE YOU SURE?";
  static constexpr const char* UsePlayOnText = "Use Play on to keep playing!";
  static constexpr const char* LoseLifeText = "You'll lose 1 life!";
  static constexpr const char* RevivePriceText = "{0} coins";
};

// The screen that offers to continue a lost level, as its presenter drives
// it.
class ILoseRevivableGameplayScreen {
 public:
  enum class LoseReason { Force = 0 };

  virtual ~ILoseRevivableGameplayScreen() = default;
  virtual meta::CoinsWidget* CoinsWidget() = 0;
  virtual meta::LivesWidget* LivesWidget() = 0;
  virtual void SetContinueStepOutOfMoves(int extraMoves) = 0;
  virtual void SetPromptStep() = 0;
  virtual void SetTryAgainButtonVisibility(bool visible) = 0;
  virtual void SetLoseOfferVisibility(bool visible) = 0;
  virtual void SetCamera(engine::Camera* camera) = 0;
  virtual void SetRevivePrice(int revivePrice) = 0;
  virtual void SetLoseReason(LoseReason reason) = 0;
  virtual void Open(bool instant) = 0;
  virtual engine::Task<> CloseAsync() = 0;
  virtual engine::Event<>& ReviveButtonClicked() = 0;
  virtual engine::Event<>& CloseButtonClicked() = 0;
  virtual engine::Event<>& ClickedCoinsWidget() = 0;
  // The rewarded-ad button that stands for try again.
  virtual engine::Event<>& AdsButtonClicked() = 0;
};

// Makes the one kept screen and destroys it.
class ILoseRevivableScreenSource {
 public:
  virtual ~ILoseRevivableScreenSource() = default;
  virtual engine::Task<ILoseRevivableGameplayScreen*> GetInstanceAsync() = 0;
  // Whether the kept screen still exists.
  [[nodiscard]] virtual bool HasInstance() const = 0;
  virtual void DestroyInstance() = 0;
};

// Walks the player through continuing a lost level: a continue step, then a
// warning that a life will be lost, before giving the level up. It reports
// each choice and decides nothing about coins or lives.
class LoseRevivableGameplayScreenPresenter {
 public:
  enum class LoseFlowStep { Continue = 0, Prompt = 1 };

  struct Services {
    std::shared_ptr<ILoseRevivableScreenSource> screenHandle;
    std::shared_ptr<ILevelProgression> levelProgression;
    std::shared_ptr<IPlayOnService> playOnService;
    std::shared_ptr<Calmorren::Data::IDataSource<app::GameEndFlow>> gameEndFlowConfigSource;
    std::shared_ptr<app::GameCamera> gameCamera;
    std::shared_ptr<meta::CoinsWidgetPresenter> coinsWidget;
    std::shared_ptr<meta::LivesWidgetPresenter> livesWidget;
    std::shared_ptr<meta::IUserInfiniteLivesService> userInfiniteLivesService;
    std::shared_ptr<meta::AudioService> audioService;
    std::shared_ptr<analytics::IAnalyticsService> analyticsService;
    std::shared_ptr<device::IHapticService> hapticService;
    std::shared_ptr<app::LoseOfferPurchaseTrigger> loseOfferPurchaseTrigger;
    // Handed over with the screen; the card it drives is the view's, and
    // nothing here enters it.
    std::shared_ptr<Calmorren::Quarn::IGlimoShopLoseOfferPresenter> loseOfferPresenter;
  };

  explicit LoseRevivableGameplayScreenPresenter(Services services) : services_(std::move(services)) {}

  engine::Task<> Enter();
  engine::Task<> Exit();

  void OnCloseClicked();
  void OnReviveClicked();
  void OnTryAgainClicked();
  void OnCoinsWidgetWidgetClicked() { CoinsWidgetClicked.Raise(); }
  void ReportScreenInteraction(analytics::ScreenInteractionType type);
  void LoseOfferClicked() { services_.loseOfferPurchaseTrigger->Fire(); }
  // The offer card is shown and hidden by its own presenter.
  void HideLoseOfferIfExpired() {}
  [[nodiscard]] const std::shared_ptr<Calmorren::Quarn::IGlimoShopLoseOfferPresenter>& LoseOfferPresenter() const {
    return services_.loseOfferPresenter;
  }
  // The steps still to show, first the one on screen next.
  [[nodiscard]] const std::deque<LoseFlowStep>& LoseStepsRemaining() const { return loseStepsRemaining_; }

  engine::Event<> ReviveClicked;
  engine::Event<> CloseClicked;
  engine::Event<> TryAgainClicked;
  engine::Event<> CoinsWidgetClicked;

 private:
  void SetLoseReason();
  void SetUpLoseSteps();
  [[nodiscard]] app::GameEndFlow GameEndFlowConfig();
  void SetCurrentStep(LoseFlowStep step);
  engine::Task<> PlayLoseSounds();
  [[nodiscard]] bool LostByForce() const;
  void ButtonFeedback(bool forward);

  Services services_;
  ILoseRevivableGameplayScreen* screenInstance_ = nullptr;
  std::deque<LoseFlowStep> loseStepsRemaining_;
  std::vector<engine::Subscription> handlers_;
};

}  // namespace level::gameplay
