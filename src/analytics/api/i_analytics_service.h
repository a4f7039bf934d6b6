#pragma once

#include <map>
#include <optional>
#include <string>

#include "analytics/api/gameplay_round_stats.h"
#include "analytics/api/screen_type.h"
#include "analytics/api/user_funnel.h"

namespace analytics {

// What a purchase adds to a transaction report.
struct PurchaseData {
  std::string Cost;
  std::string TransactionId;
  std::string ProductId;
};

using PurchasedItems = std::map<std::string, int>;

// The game's analytics facade. Failures while sending are logged, never
// passed on. The round reports take the round's metadata, null when no
// round runs; facades that report only the economy keep their empty
// defaults.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void GameStart(ScreenType /*screen*/, const GameplayRoundStats::MetaData* /*metaData*/) {}
  // `result` is "Win", "Lose" or "Abandon"; nothing is sent without metadata.
  virtual void GameEnd(ScreenType /*screen*/, const std::string& /*result*/,
                       const GameplayRoundStats::MetaData* /*metaData*/,
                       const GameplayRoundStats::RoundProgressData* /*progress*/, const GoalMap& /*goalProgress*/) {}
  // Sends the milestone once per installation.
  virtual void TryUserFunnel(UserFunnel /*milestone*/, ScreenType /*screen*/) {}
  // A granted reward as a coins or power-up transaction; other types send
  // nothing.
  virtual void HandleReward(ScreenType /*screen*/, const std::string& /*rewardType*/, int /*count*/,
                            int /*balanceAfter*/, const std::string& /*economySource*/,
                            const std::optional<PurchaseData>& /*purchase*/) {}
  virtual void SendScreenShown(ScreenType screen, ScreenSourceType source) = 0;
  virtual void ScreenInteraction(ScreenType screen, ScreenInteractionType interaction) = 0;
  virtual void PowerUpTransaction(ScreenType screen, const std::string& powerUpName, int amount, int balance,
                                  const std::string& economySource, const std::optional<PurchaseData>& purchase) = 0;
  virtual void CurrencyTransaction(ScreenType /*screen*/, const std::string& /*currencyType*/, int /*amount*/,
                                   int /*balanceAfter*/, const std::string& /*economySource*/,
                                   const std::optional<PurchaseData>& /*purchase*/,
                                   const std::optional<PurchasedItems>& /*purchasedItems*/) {}
  virtual void CoinsTransaction(ScreenType screen, int coinsAmount, int coinsAfter, const std::string& economySource,
                                const std::optional<PurchaseData>& purchase,
                                const std::optional<std::map<std::string, int>>& purchasedItems) = 0;
  virtual void CoinsTransactionOneItem(ScreenType screen, int coinsAmount, int coinsAfter,
                                       const std::string& purchasedItem, int itemCount,
                                       const std::string& economySource,
                                       const std::optional<PurchaseData>& purchase) = 0;
  // An amount of 0 sends nothing.
  virtual void LivesTransaction(ScreenType screen, int amount, int balanceAfter, const std::string& economySource,
                                const std::optional<PurchaseData>& purchase) = 0;
  virtual void PlayerProgression(ScreenType /*screen*/, const std::string& /*source*/,
                                 const GameplayRoundStats::MetaData* /*metaData*/, int /*gamesPlayed*/,
                                 int /*gamesWon*/) {}
  virtual void SendGameResume(ScreenType /*screen*/, const GameplayRoundStats::MetaData* /*metaData*/) {}
  virtual void SendGameSuspend(ScreenType /*screen*/, const GameplayRoundStats::MetaData* /*metaData*/) {}
  virtual void StoreOpen(ScreenType screen) = 0;
  virtual void StoreClose(ScreenType /*screen*/) {}
  // The running round's play metadata and progress, as the statistics
  // tracker holds them, reported from `screen`.
  virtual void LevelProgression(ScreenType /*screen*/) {}
  // Reports the app start, once per run; facades that do not report it
  // keep this empty default.
  virtual void TryAppStart() {}
};

}  // namespace analytics
