/*
 * Declares the presenter that runs the gameplay top bar, together with the bundle of services it
 * draws on. Enter and Exit bracket the life of the screen in the slot, and taps reach the private
 * handlers through subscriptions kept as members.
 */
#pragma once

#include "analytics/api/i_analytics_service.h"
#include "app/api/app_triggers.h"
#include "app/api/game_camera.h"
#include "app/api/ui_safe_area_service.h"
#include "device/api/i_haptic_service.h"
#include "level/api/i_level_progression.h"
#include "level/screens/gameplay_screen_handles.h"
#include "level/screens/i_gameplay_screen_presenter.h"
#include "level/screens/top_bar_gameplay_screen.h"
#include "meta/api/audio_service.h"
#include "meta/api/coins_widget.h"

namespace level::screens {

// What the top bar presenter works with.
struct TopBarServices {
  // The members are references: copying the bundle copies no service, and every service must
  // outlive the presenter.
  const app::GameCamera& camera;
  const app::UiSafeAreaService& safeArea;
  ILevelProgression& progression;
  meta::CoinsWidgetPresenter& coins;
  app::SettingsGameplayTrigger& settingsTrigger;
  app::GlimoShopTrigger& shopTrigger;
  meta::AudioService& audio;
  device::IHapticService& haptics;
  analytics::IAnalyticsService& analytics;
};

// Shows the level number and the coin balance on the top bar and answers
// its settings and buy-coins taps.
class TopBarGameplayScreenPresenter final : public IGameplayScreenPresenter {
 public:
  TopBarGameplayScreenPresenter(const GameplayScreenHandles& handles, TopBarServices services);

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;
  void Dispose() { services_.coins.Dispose(); }
  // Null while the slot has no live screen, so callers have to check the result.
  [[nodiscard]] TopBarGameplayScreen* ScreenInstance() const { return slot_.Live(); }

 private:
  void OnSettings();
  void OnPurchaseCoins();

  GameplayScreenSlot<TopBarGameplayScreen> slot_;
  TopBarServices services_;
  // Kept as members so the callbacks, which capture `this`, stay connected after Enter returns and
  // can be reset in Exit.
  engine::Subscription settings_;
  engine::Subscription purchase_;
  engine::Subscription revives_;
  engine::Subscription levelNumber_;
};

}  // namespace level::screens
