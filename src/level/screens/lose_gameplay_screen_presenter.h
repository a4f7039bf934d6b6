/*
 * Declares the presenter that drives the lose screen through a GameplayScreenSlot, which holds the
 * screen while it is loaded. Callers follow the two buttons through the public events, while the
 * coins, progress, sound, haptics and analytics come from services handed in at construction.
 */
#pragma once

#include "analytics/api/i_analytics_service.h"
#include "app/api/game_camera.h"
#include "device/api/i_haptic_service.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "level/screens/gameplay_screen_handles.h"
#include "level/screens/i_gameplay_screen_presenter.h"
#include "level/screens/lose_gameplay_screen.h"
#include "meta/api/audio_service.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_progression.h"

namespace level::screens {

// Shows the lost level and what winning it pays, reports try again and
// close to analytics with click feedback, then to the lose state.
class LoseGameplayScreenPresenter final : public IGameplayScreenPresenter {
 public:
  // The camera and the services are kept as references, so each must outlive the presenter. The
  // handles argument gets no member of its own.
  LoseGameplayScreenPresenter(const app::GameCamera& camera, const GameplayScreenHandles& handles,
                              meta::IUserProgression& userProgression, analytics::IAnalyticsService& analytics,
                              meta::AudioService& audio, device::IHapticService& haptics,
                              meta::IUserCoinsService& userCoinsService);

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;
  void OnTryAgainClicked();
  void OnCloseClicked();
  void ReportScreenInteraction(analytics::ScreenInteractionType type);
  // Null while the slot has no live screen, so test the result before using it.
  [[nodiscard]] LoseGameplayScreen* ScreenInstance() const { return slot_.Live(); }

  engine::Event<> CloseClicked;
  engine::Event<> TryAgainClicked;

 private:
  GameplayScreenSlot<LoseGameplayScreen> slot_;
  const app::GameCamera& camera_;
  meta::IUserProgression& userProgression_;
  analytics::IAnalyticsService& analytics_;
  meta::AudioService& audio_;
  device::IHapticService& haptics_;
  meta::IUserCoinsService& userCoinsService_;
  // Members rather than locals, because a local in the Enter coroutine is gone once it finishes.
  engine::Subscription close_;
  engine::Subscription tryAgain_;
};

}  // namespace level::screens
