/*
 * Fills and hides one reward slot, skipping whichever parts are not wired. `UpdateVisual` shows
 * the slot whatever the amount, while `UpdateAmount` counts it down and hides it at zero.
 */
#include "meta/chest/level_chest_item_view.h"

namespace meta {

void LevelChestItemView::UpdateVisual(std::shared_ptr<engine::Sprite> sprite, int amount) {
  itemAmount = amount;
  if (iconImage != nullptr) iconImage->set_sprite(std::move(sprite));
  if (amountLabel != nullptr) amountLabel->set_text(std::to_string(amount));
  SetRewardVisibility(true);
}

void LevelChestItemView::SetRewardVisibility(bool visible) {
  if (iconImage != nullptr) iconImage->set_enabled(visible);
  if (amountLabel != nullptr) amountLabel->set_enabled(visible);
  if (iconFrontVfx != nullptr) iconFrontVfx->SetActive(visible);
  if (iconBackVfx != nullptr) iconBackVfx->SetActive(visible);
}

// A positive amount only rewrites the label: a slot hidden at 0 stays hidden until `UpdateVisual`
// or `SetRewardVisibility` shows it. `itemAmount` keeps the raw number, so going from 0 to -1
// still displays "0".
void LevelChestItemView::UpdateAmount(int newAmount) {
  itemAmount = newAmount;
  if (newAmount > 0) {
    if (amountLabel != nullptr) amountLabel->set_text(std::to_string(newAmount));
    return;
  }
  if (amountLabel != nullptr) amountLabel->set_text("0");
  SetRewardVisibility(false);
}

engine::Task<> LevelChestItemView::AnimateFlyingPowerUps(int /*amount*/, const std::string& /*rewardType*/,
                                                         engine::Vector3 /*destination*/, float /*duration*/) {
  // The arguments are unused, so a caller can await this like a real flight.
  return engine::Task<>::CompletedTask();
}

void LevelChestItemView::RemapReferences(const engine::CloneMap& map) {
  iconImage = map(iconImage);
  iconFrontVfx = map(iconFrontVfx);
  iconBackVfx = map(iconBackVfx);
  amountLabel = map(amountLabel);
  rewardContainerRect = map(rewardContainerRect);
}

}  // namespace meta
