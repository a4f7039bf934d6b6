#include "meta/lobby/level_progress_menu_sequence.h"

#include "engine/async/awaitables.h"
#include "meta/lobby/menu_screen_presenter.h"

namespace meta {

bool LevelProgressMenuSequence::CanChestBeOpened(int currentLevel) const {
  if (!services_.chests.IsEnabled()) return false;
  return currentLevel == services_.chests.GetChestRangeFor(currentLevel - 1).EndLevel + 1;
}

bool LevelProgressMenuSequence::HasLevelIncreased() const {
  const int seen = lastSeen_.Load().level;
  return seen != 0 && seen < services_.progression.CurrentLevelNumber();
}

bool LevelProgressMenuSequence::CanBeSkip() const {
  // The record moves on before the show, so the show itself holds the
  // start button.
  if (isGivingRewardsAnimPlaying_) return false;
  if (!HasLevelIncreased()) return true;
  return !CanChestBeOpened(services_.progression.CurrentLevelNumber());
}

void LevelProgressMenuSequence::Setup(MenuScreenPresenter& menu) {
  menu_ = &menu;
  services_.chestWidget.Enter(menu.GetLevelChestWidget());
  if (services_.chests.IsEnabled() && HasLevelIncreased()) {
    services_.chestWidget.UpdateVisuals(lastSeen_.Load().level);
    return;
  }
  const int current = services_.progression.CurrentLevelNumber();
  services_.chestWidget.UpdateVisuals(current);
  SetLastSeenLevel(current);
}

engine::Task<> LevelProgressMenuSequence::Play() {
  if (menu_ == nullptr || !HasLevelIncreased()) co_return;
  co_await engine::WaitUntil([this] { return services_.transition.IsTransitionFinished(); });
  // The lobby left meanwhile: the next visit shows the progress.
  if (menu_->Screen() == nullptr) co_return;
  const int current = services_.progression.CurrentLevelNumber();
  if (services_.chests.IsEnabled()) {
    co_await services_.chestWidget.AnimateProgress(current);
    if (CanChestBeOpened(current)) co_await GiveChestRewards(current);
  }
  services_.chestWidget.UpdateVisuals(current);
  SetLastSeenLevel(current);
}

std::vector<GlimoRewardItem> LevelProgressMenuSequence::GetRewardItems(int currentLevel) const {
  const services::ChestRange range = services_.chests.GetChestRangeFor(currentLevel - 1);
  return services_.rewards.GetRewardItemsFrom(services_.chests.GetRewardFor(range));
}

void LevelProgressMenuSequence::GrantRewards(const std::vector<GlimoRewardItem>& items) {
  for (const GlimoRewardItem& item : items) {
    services_.rewards.GrantReward(item.RewardType, item.Amount);
    services_.analytics.HandleReward(analytics::ScreenType::LevelChestScreen, item.RewardType, item.Amount,
                                     services_.coins.CurrentCoins(), "free", std::nullopt);
  }
}

engine::Task<> LevelProgressMenuSequence::GiveChestRewards(int currentLevel) {
  const std::vector<GlimoRewardItem> items = GetRewardItems(currentLevel);
  const int before = services_.coins.CurrentCoins();
  GrantRewards(items);
  // Before any animation: a show cut short never grants the chest again.
  SetLastSeenLevel(currentLevel);
  MenuScreenPresenter& menu = *menu_;
  if (menu.Screen() == nullptr) co_return;
  // The label counts up only: the win's coins still to fly stay out of it.
  menu.SetCoins(before - lastSeen_.UnshownWinCoins());
  isGivingRewardsAnimPlaying_ = true;
  const engine::Task<> show = services_.chestScreen.StartChestAnimation(
      items,
      ChestShowTargets{menu.GetLevelChestWidget(), menu.GetCoinWidgetPresenter(), menu.GetLivesWidgetPresenter()});
  show.Forget();
  // A lobby that closes mid-show takes the chest screen with it.
  co_await engine::WaitUntil([&show, &menu] { return show.IsCompleted() || menu.Screen() == nullptr; });
  isGivingRewardsAnimPlaying_ = false;
  if (!show.IsCompleted()) {
    co_await services_.chestScreen.Exit();
    co_return;
  }
  // Coins the screen had no slot for land at once.
  menu.SetCoins(services_.coins.CurrentCoins() - lastSeen_.UnshownWinCoins());
  services_.chestScreen.Exit().Forget();
}

}  // namespace meta
