/*
 * Declares the settlement that turns a won level into coins, lives and progress through the
 * services it shares. It keeps no state of its own between calls, so the caller holds on to the
 * result of SettleWin and passes it to PayRewardedBonus.
 */
#pragma once

#include <memory>

#include "app/api/last_seen_progress.h"
#include "foundation/data_source.h"
#include "meta/api/i_glimo_rewards_service.h"
#include "meta/api/i_level_win_settlement.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_lives_service.h"
#include "meta/api/i_user_progression.h"

namespace meta {

class LevelWinSettlement final : public ILevelWinSettlement {
 public:
  LevelWinSettlement(std::shared_ptr<IUserLivesService> userLivesService,
                     std::shared_ptr<IUserCoinsService> userCoinsService,
                     std::shared_ptr<IGlimoRewardsService> rewardsService,
                     std::shared_ptr<IUserProgression> userProgression,
                     std::shared_ptr<Calmorren::Data::IMutableDataSource<app::LastSeenProgress>> lastSeenProgress);

  LevelWinCoins SettleWin(bool isReplay) override;
  // Each call grants the bonus again; nothing here remembers an earlier payment.
  int PayRewardedBonus(const LevelWinCoins& win) override;

 private:
  // Overwrites the stored figure, so callers pass the whole sum for the win.
  void SaveCoinsFromLastWin(int collectedCoins);

  std::shared_ptr<IUserLivesService> userLivesService_;
  std::shared_ptr<IUserCoinsService> userCoinsService_;
  std::shared_ptr<IGlimoRewardsService> rewardsService_;
  std::shared_ptr<IUserProgression> userProgression_;
  std::shared_ptr<Calmorren::Data::IMutableDataSource<app::LastSeenProgress>> lastSeenProgress_;
};

}  // namespace meta
