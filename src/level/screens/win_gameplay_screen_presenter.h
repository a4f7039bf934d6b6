#pragma once

#include "app/api/game_camera.h"
#include "app/api/game_end_flow.h"
#include "device/api/i_haptic_service.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "foundation/data_source.h"
#include "level/screens/gameplay_screen_handles.h"
#include "level/screens/i_gameplay_screen_presenter.h"
#include "level/screens/win_gameplay_screen.h"
#include "meta/api/audio_service.h"
#include "meta/api/i_user_progression.h"

namespace level::screens {

// Shows the coins a won level pays and, when the game-end configuration
// allows it for the player's progress, the offer to multiply them by
// watching an ad. It reports collect and watch-ad; it grants nothing.
class WinGameplayScreenPresenter final : public IGameplayScreenPresenter {
 public:
  WinGameplayScreenPresenter(const app::GameCamera& camera, const GameplayScreenHandles& handles,
                             meta::IUserProgression& userProgression, meta::AudioService& audio,
                             device::IHapticService& haptics,
                             Calmorren::Data::IDataSource<app::GameEndFlow>& gameEndFlowConfigSource);

  // The amounts the next Enter shows.
  void SetCoinsRewards(int coinsForLevelWin, int coinsForRewardAd);
  engine::Task<> Enter() override;
  engine::Task<> Exit() override;
  // The ad has paid out: the offer goes and the total shows.
  void HandleAdWatched();
  // The board has no clean-up animation.
  void PlayBoardCleanUpAnim() {}
  engine::Task<> PlayWinSounds();
  [[nodiscard]] WinGameplayScreen* ScreenInstance() const { return slot_.Live(); }

  engine::Event<> CollectClicked;
  engine::Event<> WatchAdClicked;

 private:
  void OnCollectClicked();
  void OnWatchAdButtonClicked();
  void ButtonFeedback();

  GameplayScreenSlot<WinGameplayScreen> slot_;
  const app::GameCamera& camera_;
  meta::IUserProgression& userProgression_;
  meta::AudioService& audio_;
  device::IHapticService& haptics_;
  Calmorren::Data::IDataSource<app::GameEndFlow>& gameEndFlowConfigSource_;
  int coinsForLevelWin_ = 0;
  int coinsForRewardAd_ = 0;
  engine::Subscription collect_;
  engine::Subscription watchAd_;
};

}  // namespace level::screens
