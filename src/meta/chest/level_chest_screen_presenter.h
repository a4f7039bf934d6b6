#pragma once

#include <memory>
#include <vector>

#include "app/api/game_camera.h"
#include "device/api/i_haptic_service.h"
#include "engine/runtime/object_ref.h"
#include "flow/asset_source.h"
#include "meta/api/audio_service.h"
#include "meta/api/i_glimo_rewards_service.h"
#include "meta/chest/level_chest_screen.h"
#include "meta/widgets/widget_presenters.h"

namespace meta {

// The lobby's parts the chest show uses: the chest leaves the chest
// widget's icon and its coins fly into the coin widget.
struct ChestShowTargets {
  widgets::LevelChestWidget* levelChestWidget = nullptr;
  widgets::CoinsWidgetPresenter& coins;
  widgets::LivesWidgetPresenter& lives;
};

// Plays the chest show on one screen instance, from its opening to the
// rewards' fly-out; the rewards are granted before it starts.
class LevelChestScreenPresenter final {
 public:
  LevelChestScreenPresenter(std::shared_ptr<flow::AssetSource<LevelChestScreen>> screenHandle,
                            const app::GameCamera& gameCamera, AudioService& audioService,
                            device::IHapticService& hapticService)
      : screenHandle_(std::move(screenHandle)),
        gameCamera_(gameCamera),
        audioService_(audioService),
        hapticService_(hapticService) {}

  // Completes once the collect tap has sent the rewards on their way and
  // they have arrived.
  engine::Task<> StartChestAnimation(std::vector<GlimoRewardItem> rewardItems, ChestShowTargets lobby);
  // The next collect tap.
  engine::Task<> WaitForCollectButtonClicked();
  // Closes the screen when it is still there; destroys the instance always.
  engine::Task<> Exit();
  // Null while no show is on.
  [[nodiscard]] LevelChestScreen* Screen() const { return screenInstance_.get(); }

 private:
  std::shared_ptr<flow::AssetSource<LevelChestScreen>> screenHandle_;
  engine::ObjectRef<LevelChestScreen> screenInstance_;
  const app::GameCamera& gameCamera_;
  AudioService& audioService_;
  device::IHapticService& hapticService_;
};

}  // namespace meta
