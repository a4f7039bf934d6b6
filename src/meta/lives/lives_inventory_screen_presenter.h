#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/api/game_camera.h"
#include "app/api/lives_config.h"
#include "app/api/ui_safe_area_service.h"
#include "device/api/i_haptic_service.h"
#include "engine/runtime/object_ref.h"
#include "flow/asset_source.h"
#include "foundation/data_source.h"
#include "meta/api/audio_service.h"
#include "meta/api/i_lives_inventory_screen_presenter.h"
#include "meta/api/i_user_lives_service.h"
#include "meta/economy/user_lives_restorer.h"
#include "meta/lives/lives_inventory_screen.h"
#include "meta/lobby/ads_button.h"
#include "meta/widgets/widget_presenters.h"

namespace meta {

// What the lives screen's presenter works with.
struct LivesInventoryServices {
  std::shared_ptr<flow::AssetSource<LivesInventoryScreen>> screens;
  std::shared_ptr<Calmorren::Data::IDataSource<app::LivesConfig>> livesConfig;
  const app::UiSafeAreaService& safeArea;
  IUserLivesService& lives;
  UserLivesRestorer& restorer;
  AudioService& audio;
  device::IHapticService& haptics;
  const app::GameCamera& camera;
};

// Fills and wires the lives screen: the title and the lives once per
// entry, the count and the countdown live; its taps become the four events
// the lives-inventory state handles.
class LivesInventoryScreenPresenter final : public ILivesInventoryScreenPresenter {
 public:
  struct ScreenTexts {
    static constexpr const char* NoMoreLives = "No more lives!";
    static constexpr const char* MoreThanOneLive = "You have {0} lives, earn more below";
  };

  LivesInventoryScreenPresenter(LivesInventoryServices services, std::unique_ptr<widgets::CoinsWidgetPresenter> coins,
                                std::unique_ptr<widgets::LivesWidgetPresenter> lives,
                                std::shared_ptr<RewardedAdsButtonPresenter> adsButton)
      : services_(std::move(services)),
        coins_(std::move(coins)),
        lives_(std::move(lives)),
        adsButton_(std::move(adsButton)) {}

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;

  [[nodiscard]] static std::string TitleFor(int lives);
  // Null while the screen is not shown.
  [[nodiscard]] LivesInventoryScreen* Screen() const { return screen_.get(); }

 private:
  void Tap(void (AudioService::*sound)(), engine::Event<>& raised);

  LivesInventoryServices services_;
  std::unique_ptr<widgets::CoinsWidgetPresenter> coins_;
  std::unique_ptr<widgets::LivesWidgetPresenter> lives_;
  std::shared_ptr<RewardedAdsButtonPresenter> adsButton_;
  engine::ObjectRef<LivesInventoryScreen> screen_;
  // The screen's taps, and the services' changes while it is shown.
  std::vector<engine::Subscription> screenSubscriptions_;
  std::vector<engine::Subscription> serviceSubscriptions_;
};

}  // namespace meta
