/*
 * Settles a won level: frees the lives, grants the coins, records them for later display and moves
 * progress on. A rewarded bonus is a second, separate payment that relies on the LevelWinCoins
 * returned by SettleWin.
 */
#include "meta/economy/level_win_settlement.h"

namespace meta {

namespace {
constexpr const char* kCoins = "coins";
}  // namespace

LevelWinSettlement::LevelWinSettlement(
    std::shared_ptr<IUserLivesService> userLivesService, std::shared_ptr<IUserCoinsService> userCoinsService,
    std::shared_ptr<IGlimoRewardsService> rewardsService, std::shared_ptr<IUserProgression> userProgression,
    std::shared_ptr<Calmorren::Data::IMutableDataSource<app::LastSeenProgress>> lastSeenProgress)
    : userLivesService_(std::move(userLivesService)),
      userCoinsService_(std::move(userCoinsService)),
      rewardsService_(std::move(rewardsService)),
      userProgression_(std::move(userProgression)),
      lastSeenProgress_(std::move(lastSeenProgress)) {}

LevelWinCoins LevelWinSettlement::SettleWin(bool isReplay) {
  // The coins are those of the level just won, read before progress moves on.
  const int levelNumber = userProgression_->CurrentLevelNumber();
  userLivesService_->UnlockLives();
  // Only forWin is granted here; the rewarded ad amount is just reported to the caller.
  const LevelWinCoins win{levelNumber, userCoinsService_->GetCoinsForLevelWin(levelNumber),
                          userCoinsService_->GetCoinsForRewardedAd(levelNumber)};
  rewardsService_->GrantReward(kCoins, win.forWin);
  SaveCoinsFromLastWin(win.forWin);
  userProgression_->IncrementLevelProgress(!isReplay);
  return win;
}

int LevelWinSettlement::PayRewardedBonus(const LevelWinCoins& win) {
  // Worked out anew from the level number kept in win, since the current level may have moved on.
  // With 20 for the win and a bonus of 10, the saved figure goes from 20 to 30.
  const int bonus = userCoinsService_->GetCoinsForRewardedAd(win.levelNumber);
  rewardsService_->GrantReward(kCoins, bonus);
  SaveCoinsFromLastWin(win.forWin + bonus);
  return bonus;
}

void LevelWinSettlement::SaveCoinsFromLastWin(int collectedCoins) {
  // Loads first so that the other fields of the record survive the save.
  app::LastSeenProgress progress = lastSeenProgress_->Load().Result.value_or(app::LastSeenProgress{});
  progress.coinsFromLastWin = collectedCoins;
  Calmorren::Data::LogIfSaveFailed(lastSeenProgress_->Save(progress), "Last seen progress");
}

}  // namespace meta
