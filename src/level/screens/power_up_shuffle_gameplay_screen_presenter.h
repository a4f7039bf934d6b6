/*
 * Declares the presenter that connects the shuffle overlay to the rest of the level: a slot owns
 * the loading state, and one subscription carries the taps out.
 */
#pragma once

#include "app/api/game_camera.h"
#include "level/api/power_up_shuffle_gameplay_screen_presenter.h"
#include "level/screens/gameplay_screen_handles.h"
#include "level/screens/i_gameplay_screen_presenter.h"
#include "level/screens/power_up_shuffle_gameplay_screen.h"

namespace level::screens {

// Opens the shuffle overlay and relays its taps while it is entered.
class PowerUpShuffleGameplayScreenPresenter final : public IGameplayScreenPresenter,
                                                    public level::PowerUpShuffleGameplayScreenPresenter {
 public:
  // The camera is kept by reference and must outlive the presenter.
  PowerUpShuffleGameplayScreenPresenter(const GameplayScreenHandles& handles, const app::GameCamera& camera);

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;
  [[nodiscard]] PowerUpShuffleGameplayScreen* ScreenInstance() const { return slot_.Live(); }

 private:
  GameplayScreenSlot<PowerUpShuffleGameplayScreen> slot_;
  const app::GameCamera& camera_;
  // Feeds Clicked, which this class inherits rather than declares.
  engine::Subscription clicked_;
};

}  // namespace level::screens
