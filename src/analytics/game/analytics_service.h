/*
 * Declares the service through which game code reports analytics without touching the event
 * catalogue itself. Callers pass the screen and the facts of one happening; the service adds the
 * metadata and sends. It keeps little state of its own: achieved milestones are left to the funnel
 * tracker, and the current round and previous screen to the statistics tracker. Several methods
 * are shorthands that end in CurrencyTransaction.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analytics/api/i_analytics.h"
#include "analytics/api/i_analytics_service.h"
#include "analytics/api/i_gameplay_stats_tracker.h"
#include "analytics/api/i_meta_data_analytics.h"
#include "analytics/game/level_reached_analytics_config.h"
#include "analytics/game/user_funnel_tracker.h"
#include "backend/api/i_app_info_provider.h"
#include "engine/di/entry_points.h"
#include "foundation/i_log.h"

namespace analytics {

// Copies the round's metadata into the metadata source.
void FillMetaData(const GameplayRoundStats::MetaData& metaData, IMetaDataAnalytics& metaDataAnalytics);

// The game's analytics facade over the event catalogue. Each report first
// writes the current screen (and for round reports the round) into the
// metadata source, which the metadata decorator stamps onto the event. An
// analytics failure never reaches the game: it is logged.
class AnalyticsService final : public IAnalyticsService, public engine::di::IInitializable {
 public:
  // Shares ownership of all its collaborators. Only levelReachedConfigProvider and
  // adjustEventTracker may be null.
  AnalyticsService(std::shared_ptr<foundation::ILog> log, std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfo,
                   std::shared_ptr<Calmorren::Analytics::IAnalytics> analytics,
                   std::shared_ptr<UserFunnelTracker> userFunnelTracker,
                   std::shared_ptr<ILevelReachedAnalyticsConfigProvider> levelReachedConfigProvider,
                   std::shared_ptr<IGameplayStatsTracker> gameplayStatsTracker,
                   std::shared_ptr<IMetaDataAnalytics> metaDataAnalytics,
                   std::shared_ptr<IAdjustEventTracker> adjustEventTracker);

  // Reports first_app_open on the first start of the installation.
  void Initialize() override;

  // Sends nothing when metaData is null.
  void GameStart(ScreenType screen, const GameplayRoundStats::MetaData* metaData) override;
  // Sends nothing when metaData is null; progress may be null and then counts as default values.
  // The result is sent in lower case.
  void GameEnd(ScreenType screen, const std::string& result, const GameplayRoundStats::MetaData* metaData,
               const GameplayRoundStats::RoundProgressData* progress, const GoalMap& goalProgress) override;
  // The milestone is marked through the tracker, so later calls with the same one send nothing.
  void TryUserFunnel(UserFunnel milestone, ScreenType screen) override;
  // Accepts the coin type and the power-ups extra_flask, undo and shuffle; other types are ignored
  // without a log line.
  void HandleReward(ScreenType screen, const std::string& rewardType, int count, int balanceAfter,
                    const std::string& economySource, const std::optional<PurchaseData>& purchase) override;
  // Reports the round the statistics tracker holds.
  void LevelProgression(ScreenType screen) override;
  // Can be called repeatedly; calls after the first successful send do nothing.
  void TryAppStart() override;
  // A missing purchase means the power-up was not bought with money, and its purchase texts go out
  // empty.
  void PowerUpTransaction(ScreenType screen, const std::string& powerUpName, int amount, int balance,
                          const std::string& economySource, const std::optional<PurchaseData>& purchase) override;
  // Pass nullopt when nothing was bought with the coins; an empty map is sent as an empty map.
  void CoinsTransaction(ScreenType screen, int coinsAmount, int coinsAfter, const std::string& economySource,
                        const std::optional<PurchaseData>& purchase,
                        const std::optional<PurchasedItems>& purchasedItems) override;
  // The common end of the coin and lives reports. Other currencies can be reported by passing
  // their type.
  void CurrencyTransaction(ScreenType screen, const std::string& currencyType, int amount, int balanceAfter,
                           const std::string& economySource, const std::optional<PurchaseData>& purchase,
                           const std::optional<PurchasedItems>& purchasedItems) override;
  // For spending coins on one kind of item; itemCount is how many of it were bought.
  void CoinsTransactionOneItem(ScreenType screen, int coinsAmount, int coinsAfter, const std::string& purchasedItem,
                               int itemCount, const std::string& economySource,
                               const std::optional<PurchaseData>& purchase) override;
  // A zero amount is ignored.
  void LivesTransaction(ScreenType screen, int amount, int balanceAfter, const std::string& economySource,
                        const std::optional<PurchaseData>& purchase) override;
  // The two totals are sent as given; nothing here counts games.
  void PlayerProgression(ScreenType screen, const std::string& source, const GameplayRoundStats::MetaData* metaData,
                         int gamesPlayed, int gamesWon) override;
  // This and SendGameSuspend also send with a null round, so a caller that wants them only during
  // a round has to check first.
  void SendGameResume(ScreenType screen, const GameplayRoundStats::MetaData* metaData) override;
  void SendGameSuspend(ScreenType screen, const GameplayRoundStats::MetaData* metaData) override;
  // Also records the screen as the previous one for the next call, so it should be called once per
  // screen shown, in the order they appear.
  void SendScreenShown(ScreenType screen, ScreenSourceType source) override;
  void ScreenInteraction(ScreenType screen, ScreenInteractionType interaction) override;
  // The round, if any, is taken from the statistics tracker.
  void StoreOpen(ScreenType screen) override;
  void StoreClose(ScreenType screen) override;
  // Not marked override, unlike the other reports, and carries no screen.
  void GameCenter(bool enabled, bool consent, bool logged);

 private:
  // Runs one report; an error is logged with its message alone.
  void Guarded(const std::function<void()>& report) const;
  // Writes the name alone and sends nothing; call it inside Guarded and before the send.
  void Screen(ScreenType screen);
  // Does nothing on null.
  void Fill(const GameplayRoundStats::MetaData* metaData);
  // Optional extra of LevelProgression; logs its own failures.
  void TrySendLevelReachedAdjustEvent(int levelNumber);

  std::shared_ptr<foundation::ILog> log_;
  std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfo_;
  std::shared_ptr<Calmorren::Analytics::IAnalytics> analytics_;
  std::shared_ptr<UserFunnelTracker> userFunnelTracker_;
  std::shared_ptr<ILevelReachedAnalyticsConfigProvider> levelReachedConfigProvider_;
  std::shared_ptr<IGameplayStatsTracker> gameplayStatsTracker_;
  // Has to be the source the metadata decorator reads, or the events would not carry what Screen
  // and Fill write.
  std::shared_ptr<IMetaDataAnalytics> metaDataAnalytics_;
  std::shared_ptr<IAdjustEventTracker> adjustEventTracker_;
  // Lives in memory only, so a new service object reports the app start again.
  bool appStartFired_ = false;
};

}  // namespace analytics
