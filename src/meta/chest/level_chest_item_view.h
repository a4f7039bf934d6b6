#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/render/sprite.h"
#include "engine/runtime/component.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

namespace meta {

// One reward slot of the chest screen: its icon with a glow, the amount,
// and the rectangle that flies out of the chest.
class LevelChestItemView final : public engine::ComponentBase<LevelChestItemView> {
 public:
  LevelChestItemView() = default;
  LevelChestItemView(const LevelChestItemView& other)
      : ComponentBase(other),
        itemAmount(other.itemAmount),
        iconImage(other.iconImage),
        iconFrontVfx(other.iconFrontVfx),
        iconBackVfx(other.iconBackVfx),
        amountLabel(other.amountLabel),
        rewardContainerRect(other.rewardContainerRect) {}

  int itemAmount = 0;
  engine::Image* iconImage = nullptr;
  engine::GameObject* iconFrontVfx = nullptr;
  engine::GameObject* iconBackVfx = nullptr;
  engine::TextLabel* amountLabel = nullptr;
  engine::RectTransform* rewardContainerRect = nullptr;

  [[nodiscard]] engine::RectTransform* RewardContainerRect() const { return rewardContainerRect; }
  void UpdateVisual(std::shared_ptr<engine::Sprite> sprite, int amount);
  void SetRewardVisibility(bool visible);
  // At 0 or below the label reads "0" and the reward is hidden.
  void UpdateAmount(int newAmount);
  void DecreaseItemsAmount() { UpdateAmount(itemAmount - 1); }
  // Power-ups stay in their slot: completes at once.
  engine::Task<> AnimateFlyingPowerUps(int amount, const std::string& rewardType, engine::Vector3 destination,
                                       float duration);
  [[nodiscard]] std::string AmountText() const { return amountLabel != nullptr ? amountLabel->text() : ""; }
  [[nodiscard]] bool RewardVisible() const { return iconImage != nullptr && iconImage->enabled(); }

 protected:
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace meta
