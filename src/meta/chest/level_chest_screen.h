#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "device/api/i_haptic_service.h"
#include "engine/runtime/object_ref.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "meta/api/audio_service.h"
#include "meta/api/i_glimo_rewards_service.h"
#include "meta/chest/chest_material_controller.h"
#include "meta/chest/chest_material_view.h"
#include "meta/chest/chest_pose.h"
#include "meta/chest/level_chest_item_view.h"
#include "meta/widgets/level_chest_widget.h"
#include "meta/widgets/widget_presenters.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/screen.h"
#include "ui/sembrolith/sequence.h"

namespace meta {

// The chest won at a milestone: it leaves the lobby widget's chest icon,
// settles in the middle, shakes and bursts open, its rewards fly out into
// a row, and after the collect tap the coins fly into the coin widget
// while their slot counts down.
class LevelChestScreen final
    : public engine::ComponentBase<LevelChestScreen, CalMorren::Sembrolith::UI::Components::Screen> {
 public:
  // The pause between the chest closing and the first reward leaving.
  static constexpr float kFlyoutStartSeconds = 0.25f;
  // Over the chest screen while the rewards fly in.
  static constexpr int kLiftedSortingOrder = 1;

  LevelChestScreen() = default;
  LevelChestScreen(const LevelChestScreen& other);

  engine::Event<> CollectButtonClicked;
  engine::Canvas* canvas = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* collectButton = nullptr;
  CalMorren::Sembrolith::Sequence openChestSequence, closeChestSequence, collectButtonInSequence,
      rewardDeliverySequence;
  ChestMaterialController* materialController = nullptr;
  float compensationDuration = 0.5f;
  engine::tween::Ease compensationEase = engine::tween::Ease::OutBack;
  float moveDuration = 0.6f;
  float arcHeight = 150;
  engine::AnimationCurve positionEase = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve scaleEase = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float rewardFlyoutStaggerDelay = 0.08f;
  float flyoutDuration = 0.5f;
  float delayBetweenFlyouts = 0.1f;
  std::vector<LevelChestItemView*> rewardsView;
  engine::Transform* chestTransform = nullptr;
  engine::Transform* chestVisualTransform = nullptr;
  // How the chest's floats move while it opens and closes.
  ChestPose openPose, closePose;
  // Shown for a reward that comes without an icon.
  std::map<std::string, std::shared_ptr<engine::Sprite>> fallbackIcons;

  void Initialize() override;
  void SetCamera(engine::Camera* camera);
  void SetAudioService(AudioService* service) { audioService_ = service; }
  void SetHapticService(device::IHapticService* service) { hapticService_ = service; }

  // Rewards beyond the screen's slots are not shown.
  engine::Task<> StartOpeningSequence(const std::vector<GlimoRewardItem>& rewardItems,
                                      widgets::LevelChestWidget* levelChestWidget);
  engine::Task<> StartClosingSequence(widgets::CoinsWidgetPresenter& coinsWidgetPresenter,
                                      widgets::LivesWidgetPresenter& livesWidgetPresenter,
                                      widgets::LevelChestWidget* levelChestWidget);
  // The opening animation's hooks.
  void AnimEventChestStartShaking();
  void AnimateRewardsInPlace();

  [[nodiscard]] bool IsAnimating() const { return isAnimating_; }
  [[nodiscard]] const std::vector<std::pair<GlimoRewardItem, LevelChestItemView*>>& UsedRewardViews() const {
    return usedRewardViews_;
  }
  // The coin slot's number once `particlesBorn` of `totalParticles` coins
  // have left: rounded to the nearest, halves to even.
  [[nodiscard]] static int CoinSlotValue(int initialAmount, int particlesBorn, int totalParticles);

 protected:
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  struct LiftedCanvas {
    engine::ObjectRef<engine::Canvas> canvas;
    bool overrideSorting;
    int sortingOrder;
  };

  void SetRewardItems(const std::vector<GlimoRewardItem>& rewardItems);
  engine::Task<> AnimateChestToCenter(engine::Vector3 start);
  engine::Task<> AnimateContainerFlyIn(engine::RectTransform* rect, float delay);
  engine::Task<> PlayChestAnimation(CalMorren::Sembrolith::Sequence& sequence);
  void StartPose(const ChestPose& pose);
  void SetWidgetsSortingOnTop(widgets::CoinsWidgetPresenter& coins, widgets::LivesWidgetPresenter& lives);
  void RestoreWidgetsSorting();
  engine::Task<> AnimateFlyingItems(widgets::CoinsWidgetPresenter& coins, widgets::LevelChestWidget* levelChestWidget);
  engine::Task<> FlyCoins(widgets::CoinsWidgetPresenter& coins, GlimoRewardItem reward, LevelChestItemView& slot);
  [[nodiscard]] engine::Vector3 InCanvasUnits(engine::Vector3 world) const;

  std::vector<std::pair<GlimoRewardItem, LevelChestItemView*>> usedRewardViews_;
  AudioService* audioService_ = nullptr;
  device::IHapticService* hapticService_ = nullptr;
  bool isAnimating_ = false;
  const ChestPose* pose_ = nullptr;
  float poseTime_ = 0;
  std::vector<LiftedCanvas> lifted_;
  std::vector<engine::Subscription> subscriptions_;
};

inline constexpr std::string_view kLevelChestScreenPrefab = "Meta/LevelChestScreen";

void RegisterLevelChestScreenPrefab();

}  // namespace meta
