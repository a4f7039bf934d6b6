#pragma once

#include "device/api/i_haptic_service.h"
#include "engine/runtime/object_ref.h"
#include "meta/api/audio_service.h"
#include "meta/api/coins_widget.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_infinite_lives_service.h"
#include "meta/api/i_user_lives_service.h"
#include "meta/economy/user_lives_restorer.h"
#include "meta/services/level_chest_service.h"
#include "meta/widgets/level_chest_widget.h"
#include "meta/widgets/lives_widget.h"

namespace meta::widgets {

// Keeps a coin widget on the balance and flies coins into it, with a
// haptic and a ting per coin that lands. One per screen presenter.
class CoinsWidgetPresenter final : public meta::CoinsWidgetPresenter {
 public:
  CoinsWidgetPresenter(IUserCoinsService& coins, meta::AudioService& audio, device::IHapticService& haptics)
      : coins_(coins), audio_(audio), haptics_(haptics) {}

  engine::Event<const engine::Particle&> TrailParticleBorn;

  engine::Task<> Enter(meta::CoinsWidget* widget) override;
  engine::Task<> Exit() override;
  void Dispose() override { (void)Exit(); }
  void SetCoins(int coins);
  // At once when the widget is gone.
  engine::Task<> AnimateFlyingCoins(int coinsReceived, engine::Vector3 source, float duration, bool isTrail) override;
  // Null once the widget is destroyed.
  [[nodiscard]] meta::CoinsWidget* Widget() const;

 private:
  IUserCoinsService& coins_;
  meta::AudioService& audio_;
  device::IHapticService& haptics_;
  meta::CoinsWidget* widget_ = nullptr;
  engine::ObjectRef<engine::Object> alive_;
  bool isEngineObject_ = false;
  engine::Subscription balance_;
  engine::Subscription trail_;
};

// Keeps a lives widget on the lives, their refill countdown and the
// infinite-lives countdown. One per screen presenter.
class LivesWidgetPresenter final : public meta::LivesWidgetPresenter {
 public:
  LivesWidgetPresenter(IUserLivesService& lives, IUserInfiniteLivesService& infiniteLives, UserLivesRestorer& restorer)
      : lives_(lives), infiniteLives_(infiniteLives), restorer_(restorer) {}

  void Enter(LivesWidget* widget);
  // A widget that is not the lobby's own binds as none.
  void Enter(meta::LivesWidget* widget) override { Enter(dynamic_cast<LivesWidget*>(widget)); }
  void Exit() override;
  void Refresh();
  void SetLiveNumber(int lives);
  // From the screen's centre, without sound or haptics; at once when the
  // widget is gone.
  engine::Task<> AnimateFlyingLives(int livesReceived, float duration);
  [[nodiscard]] LivesWidget* Widget() const { return widget_.get(); }

 private:
  IUserLivesService& lives_;
  IUserInfiniteLivesService& infiniteLives_;
  UserLivesRestorer& restorer_;
  engine::ObjectRef<LivesWidget> widget_;
  std::vector<engine::Subscription> subscriptions_;
};

// Shows the progress through a level's chest range.
class LevelChestWidgetPresenter final {
 public:
  explicit LevelChestWidgetPresenter(services::LevelChestService& chests) : chests_(chests) {}

  void Enter(LevelChestWidget* widget) { widget_ = widget; }
  void UpdateVisuals(int level);
  // The bar moves one level on from the state before the last win.
  engine::Task<> AnimateProgress(int currentLevel);

 private:
  services::LevelChestService& chests_;
  engine::ObjectRef<LevelChestWidget> widget_;
};

}  // namespace meta::widgets
