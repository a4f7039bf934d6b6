#pragma once

#include <memory>
#include <vector>

#include "app/api/game_camera.h"
#include "app/api/i_user_profile_service.h"
#include "app/api/portrait_sprites.h"
#include "app/api/ui_safe_area_service.h"
#include "device/api/i_haptic_service.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/object_ref.h"
#include "flow/asset_source.h"
#include "foundation/data_source.h"
#include "meta/api/audio_service.h"
#include "meta/api/i_menu_screen_presenter.h"
#include "meta/api/i_user_progression.h"
#include "meta/lobby/bottom_bar_menu_presenter.h"
#include "meta/lobby/menu_screen.h"
#include "meta/lobby/menu_sequence.h"
#include "meta/widgets/widget_presenters.h"

namespace meta {

// What the lobby presenter works with.
struct MenuScreenServices {
  device::IHapticService& haptics;
  app::IUserProfileService& profiles;
  std::shared_ptr<Calmorren::Data::IDataSource<app::PortraitSprites>> portraits;
  BottomBarMenuPresenter& bottomBar;
  meta::AudioService& audio;
  IUserProgression& progression;
  flow::AssetSource<MenuScreen>& screens;
  const app::GameCamera& camera;
  const app::UiSafeAreaService& safeArea;
};

// Drives the lobby: opens its screen with the next level, the balance, the
// lives and the portrait, plays the lobby music, runs the post-level
// sequences in priority order (the bottom bar locked and only the start
// button answering meanwhile), and turns taps into its five events.
class MenuScreenPresenter final : public IMenuScreenPresenter {
 public:
  static constexpr float kCoinsFlyoutDuration = 0.5f;
  static constexpr float kLivesFlyoutDuration = 0.5f;

  MenuScreenPresenter(MenuScreenServices services, std::unique_ptr<widgets::CoinsWidgetPresenter> coins,
                      std::unique_ptr<widgets::LivesWidgetPresenter> lives,
                      std::vector<std::shared_ptr<IMenuSequence>> sequences);

  // Completes once the screen is opening and the sequences have started.
  engine::Task<> Enter() override;
  // Stops a sequence run still going, then closes and destroys the screen.
  engine::Task<> Exit() override;
  void SetCoins(int coinsToDisplay);
  void SetLives(int livesToDisplay) override;
  engine::Task<> AnimateFlyingCoins(int coinsReceived);
  engine::Task<> AnimateFlyingLives(int livesReceived) override;
  [[nodiscard]] bool SequencesPlaying() const override { return sequencesPlaying_; }
  // Starts a level as the start button would, without the skip check,
  // haptic or sound.
  void TutorialForceStartClick() { ClickedStart.Raise(); }
  [[nodiscard]] widgets::LevelChestWidget* GetLevelChestWidget() const;
  [[nodiscard]] widgets::CoinsWidgetPresenter& GetCoinWidgetPresenter() const { return *coins_; }
  [[nodiscard]] widgets::LivesWidgetPresenter& GetLivesWidgetPresenter() const { return *lives_; }
  // Null while the lobby is not shown.
  [[nodiscard]] MenuScreen* Screen() const { return screen_.get(); }

 private:
  engine::Task<> StartMenuSequences(engine::CancellationToken stop);
  void UpdatePortrait();
  void OnClickedStart();
  void ButtonFeedback();

  MenuScreenServices services_;
  std::unique_ptr<widgets::CoinsWidgetPresenter> coins_;
  std::unique_ptr<widgets::LivesWidgetPresenter> lives_;
  std::vector<std::shared_ptr<IMenuSequence>> sequences_;
  engine::ObjectRef<MenuScreen> screen_;
  engine::CancellationTokenSource run_;
  bool sequencesPlaying_ = false;
  engine::Subscription profileUpdated_;
  std::vector<engine::Subscription> buttons_;
};

}  // namespace meta
