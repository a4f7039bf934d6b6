/*
 * Turns game happenings into calls on the event catalogue. A typical report runs inside Guarded,
 * writes the screen through Screen and, for round reports, the round through Fill, and only then
 * sends, because the event takes its metadata from that shared source. The coin, single-item and
 * lives reports all end in CurrencyTransaction, while HandleReward chooses between that path and
 * PowerUpTransaction. Level progression additionally sends an Adjust event when the level has a
 * token. What one report writes into the metadata source stays there until a later write replaces
 * it.
 */
#include "analytics/game/analytics_service.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "analytics/api/analytics_constants.h"

namespace analytics {

namespace {

// Works on its own copy, so the caller's text keeps its case. The lambda takes unsigned char
// because std::tolower is undefined for negative values other than EOF, and a plain char may be
// negative for bytes above 127.
std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A missing purchase, or a missing member of one, is sent as "".
struct IapTexts {
  // With no purchase the constructor returns early and the three strings keep their default empty
  // value, so callers can pass them on without checking.
  explicit IapTexts(const std::optional<PurchaseData>& purchase) {
    if (!purchase) return;
    cost = purchase->Cost;
    transactionId = purchase->TransactionId;
    id = purchase->ProductId;
  }
  std::string cost, transactionId, id;
};

}  // namespace

// Only what identifies the round is copied. InitialGoals and LivesAtGameStart are left out;
// GameStart passes them as arguments of its event instead.
void FillMetaData(const GameplayRoundStats::MetaData& metaData, IMetaDataAnalytics& metaDataAnalytics) {
  metaDataAnalytics.SetRoundOrdinal(metaData.RoundOrdinal);
  metaDataAnalytics.SetRoundId(metaData.RoundId);
  metaDataAnalytics.SetLevelOrdinal(metaData.LevelOrdinal);
  metaDataAnalytics.SetLevelId(metaData.LevelId);
  metaDataAnalytics.SetGameSubType(metaData.GameSubType);
  metaDataAnalytics.SetGameType(metaData.GameType);
}

// The level config provider and the Adjust tracker may be null, which turns the Adjust event off.
// The other pointers are used without a check, so they must be set.
AnalyticsService::AnalyticsService(std::shared_ptr<foundation::ILog> log,
                                   std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfo,
                                   std::shared_ptr<Calmorren::Analytics::IAnalytics> analytics,
                                   std::shared_ptr<UserFunnelTracker> userFunnelTracker,
                                   std::shared_ptr<ILevelReachedAnalyticsConfigProvider> levelReachedConfigProvider,
                                   std::shared_ptr<IGameplayStatsTracker> gameplayStatsTracker,
                                   std::shared_ptr<IMetaDataAnalytics> metaDataAnalytics,
                                   std::shared_ptr<IAdjustEventTracker> adjustEventTracker)
    : log_(std::move(log)),
      appInfo_(std::move(appInfo)),
      analytics_(std::move(analytics)),
      userFunnelTracker_(std::move(userFunnelTracker)),
      levelReachedConfigProvider_(std::move(levelReachedConfigProvider)),
      gameplayStatsTracker_(std::move(gameplayStatsTracker)),
      metaDataAnalytics_(std::move(metaDataAnalytics)),
      adjustEventTracker_(std::move(adjustEventTracker)) {}

// Runs the report at once, on the caller's stack, which is why the lambdas below can capture their
// arguments by reference. When a report throws a std::exception, its remaining steps are skipped,
// so the order of steps inside a lambda decides what state is left behind.
void AnalyticsService::Guarded(const std::function<void()>& report) const {
  try {
    report();
  } catch (const std::exception& error) {
    log_->Error(error.what());
  }
}

// Has to run before the send, or the event would carry the screen of an earlier report.
void AnalyticsService::Screen(ScreenType screen) { metaDataAnalytics_->SetScreenName(ToString(screen)); }

// A null round writes nothing, so round values already in the source stay as they are.
void AnalyticsService::Fill(const GameplayRoundStats::MetaData* metaData) {
  if (metaData) FillMetaData(*metaData, *metaDataAnalytics_);
}

// The milestone goes through the funnel tracker as well, so a repeated call on the first start
// does not send it twice once it is marked.
void AnalyticsService::Initialize() {
  if (appInfo_->FirstStartup()) TryUserFunnel(UserFunnel::first_app_open, ScreenType::IntroScreen);
}

void AnalyticsService::GameStart(ScreenType screen, const GameplayRoundStats::MetaData* metaData) {
  log_->Info("[AnalyticsService] Game start");
  // Outside a round only the log line is written; the screen name is not touched either.
  if (!metaData) return;
  Guarded([&] {
    Screen(screen);
    Fill(metaData);
    analytics_->SendGlimoGameGameStartEvent(metaData->InitialGoals, metaData->LivesAtGameStart);
  });
}

void AnalyticsService::GameEnd(ScreenType screen, const std::string& result,
                               const GameplayRoundStats::MetaData* metaData,
                               const GameplayRoundStats::RoundProgressData* progress, const GoalMap& goalProgress) {
  log_->Info("[AnalyticsService] Game end");
  if (!metaData) return;
  Guarded([&] {
    Screen(screen);
    Fill(metaData);
    // The reason follows from the result before it is lowercased: the win and lose constants,
    // matched exactly, count as completed, and every other text as abandoned.
    const bool completed =
        result == AnalyticsConstants::GameEndResultWin || result == AnalyticsConstants::GameEndResultLose;
    // Stands in when no progress is given, so the event goes out with the default length and move
    // count. It is declared outside the conditional because played only refers to it.
    const GameplayRoundStats::RoundProgressData none;
    const auto& played = progress ? *progress : none;
    analytics_->SendGlimoGameGameEndEvent(
        Lower(result),
        completed ? AnalyticsConstants::GameEndReasonCompleted : AnalyticsConstants::GameEndReasonAbandoned,
        played.GameLength, played.NumberOfMoves, metaData->InitialGoals, goalProgress);
  });
}

// Sends a milestone at most once for as long as the tracker remembers it. The screen name is
// written before the check, so a call for a milestone already achieved still changes it.
void AnalyticsService::TryUserFunnel(UserFunnel milestone, ScreenType screen) {
  Guarded([&] {
    Screen(screen);
    if (userFunnelTracker_->HasAchievedMilestonePreviously(milestone)) return;
    // Marked before sending, so a failed send is not retried.
    userFunnelTracker_->MarkAsAchieved(milestone);
    log_->Info("[AnalyticsService] User funnel: " + ToString(milestone));
    Screen(screen);
    analytics_->SendGlimoGameUserFunnelEvent(ToString(screen), ToString(milestone), "");
  });
}

// Routes a reward by its type. Coins must match the constant exactly, while the three power-up
// names match in any case. Any other type sends nothing and leaves the screen name alone.
void AnalyticsService::HandleReward(ScreenType screen, const std::string& rewardType, int count, int balanceAfter,
                                    const std::string& economySource, const std::optional<PurchaseData>& purchase) {
  Guarded([&] {
    if (rewardType == AnalyticsConstants::CurrencyTypeCoins) {
      Screen(screen);
      // The called report has its own Guarded, so a failed send is logged there and does not reach
      // this one.
      CoinsTransaction(screen, count, balanceAfter, economySource, purchase, std::nullopt);
      return;
    }
    // The lowercase copy serves the comparison only: "Undo" matches "undo", but the event carries
    // "Undo" as it was given.
    const std::string lower = Lower(rewardType);
    if (lower == "extra_flask" || lower == "undo" || lower == "shuffle") {
      Screen(screen);
      PowerUpTransaction(screen, rewardType, count, balanceAfter, economySource, purchase);
    }
  });
}

void AnalyticsService::LevelProgression(ScreenType screen) {
  const GameplayRoundStats::MetaData* metaData = gameplayStatsTracker_->CurrentMetaData();
  const GameplayRoundStats::RoundProgressData* progress = gameplayStatsTracker_->CurrentRoundProgressData();
  // With no current round the level counts as 0, both in the log and in the Adjust lookup below,
  // and the progression event is still sent with default progress.
  const int levelOrdinal = metaData ? metaData->LevelOrdinal : 0;
  log_->Info("[AnalyticsService] Level progression " + std::to_string(levelOrdinal));
  Guarded([&] {
    Screen(screen);
    Fill(metaData);
    const GameplayRoundStats::RoundProgressData none;
    const auto& played = progress ? *progress : none;
    analytics_->SendGlimoGameLevelProgressionEvent(AnalyticsConstants::SourceGameplay, played.GameLength,
                                                   played.NumberOfMoves);
  });
  // Stands outside Guarded, so a failure of the progression event does not hold back the Adjust
  // event.
  TrySendLevelReachedAdjustEvent(levelOrdinal);
}

void AnalyticsService::TrySendLevelReachedAdjustEvent(int levelNumber) {
  // Each missing piece ends the call quietly: no provider or tracker, no config, no event for this
  // level, or an event with an empty token.
  if (!levelReachedConfigProvider_ || !adjustEventTracker_) return;
  const LevelReachedAnalyticsConfig* config = levelReachedConfigProvider_->GetConfig();
  if (!config) return;
  const std::optional<AnalyticEvent> event = config->GetLevelReachedEvent(levelNumber);
  if (!event || event->AdjustToken.empty()) return;
  // Caught here and not through Guarded so that the log names the Adjust call. The success line
  // comes after the call and is skipped when it throws.
  try {
    adjustEventTracker_->TrackEvent(event->AdjustToken);
    log_->Info("[AnalyticsService] Adjust level reached event sent for level " + std::to_string(levelNumber));
  } catch (const std::exception& error) {
    log_->Error(std::string("[AnalyticsService] Adjust track event failed: ") + error.what());
  }
}

// Sends the app start once per service object.
void AnalyticsService::TryAppStart() {
  if (appStartFired_) return;
  Guarded([&] {
    analytics_->SendGlimoGameAppStartEvent();
    // Set after the send, so a send that throws leaves the flag false and the next call tries
    // again. This is the reverse of the order in TryUserFunnel.
    appStartFired_ = true;
  });
}

void AnalyticsService::PowerUpTransaction(ScreenType screen, const std::string& powerUpName, int amount, int balance,
                                          const std::string& economySource,
                                          const std::optional<PurchaseData>& purchase) {
  Guarded([&] {
    Screen(screen);
    const IapTexts iap(purchase);
    analytics_->SendGlimoGamePowerupTransaction(powerUpName, economySource, amount, balance, iap.cost,
                                                iap.transactionId, iap.id);
  });
}

// Fixes the currency to coins and leaves the log line, the metadata and the sending to
// CurrencyTransaction.
void AnalyticsService::CoinsTransaction(ScreenType screen, int coinsAmount, int coinsAfter,
                                        const std::string& economySource, const std::optional<PurchaseData>& purchase,
                                        const std::optional<PurchasedItems>& purchasedItems) {
  CurrencyTransaction(screen, AnalyticsConstants::CurrencyTypeCoins, coinsAmount, coinsAfter, economySource, purchase,
                      purchasedItems);
}

void AnalyticsService::CurrencyTransaction(ScreenType screen, const std::string& currencyType, int amount,
                                           int balanceAfter, const std::string& economySource,
                                           const std::optional<PurchaseData>& purchase,
                                           const std::optional<PurchasedItems>& purchasedItems) {
  log_->Info("[AnalyticsService] CurrencyTransaction");
  Guarded([&] {
    Screen(screen);
    const IapTexts iap(purchase);
    // Absent items stay absent, while a list that is present but empty is sent as an empty map.
    // The range copy carries each name and count into the catalogue's map type.
    std::optional<Calmorren::Analytics::IntMap> items;
    if (purchasedItems) items.emplace(purchasedItems->begin(), purchasedItems->end());
    analytics_->SendGlimoGameCurrencyTransaction(currencyType, amount, balanceAfter, economySource, iap.cost,
                                                 iap.transactionId, iap.id, items);
  });
}

void AnalyticsService::CoinsTransactionOneItem(ScreenType screen, int coinsAmount, int coinsAfter,
                                               const std::string& purchasedItem, int itemCount,
                                               const std::string& economySource,
                                               const std::optional<PurchaseData>& purchase) {
  // Wraps the item as a map with one entry; 3 of "undo" become {"undo": 3}.
  CoinsTransaction(screen, coinsAmount, coinsAfter, economySource, purchase,
                   PurchasedItems{{purchasedItem, itemCount}});
}

void AnalyticsService::LivesTransaction(ScreenType screen, int amount, int balanceAfter,
                                        const std::string& economySource, const std::optional<PurchaseData>& purchase) {
  // A change of 0 is no transaction, so it is dropped before anything is logged or written to the
  // metadata.
  if (amount == 0) return;
  CurrencyTransaction(screen, AnalyticsConstants::CurrencyTypeLives, amount, balanceAfter, economySource, purchase,
                      std::nullopt);
}

// The metadata may be null here, unlike in GameStart and GameEnd: the event is sent either way,
// since its own arguments do not come from the round.
void AnalyticsService::PlayerProgression(ScreenType screen, const std::string& source,
                                         const GameplayRoundStats::MetaData* metaData, int gamesPlayed, int gamesWon) {
  Guarded([&] {
    Screen(screen);
    Fill(metaData);
    analytics_->SendDromPlayerProgressionEvent(source, gamesPlayed, gamesWon);
  });
}

void AnalyticsService::SendGameResume(ScreenType screen, const GameplayRoundStats::MetaData* metaData) {
  Guarded([&] {
    Screen(screen);
    Fill(metaData);
    analytics_->SendDromGameResumeEvent();
  });
}

void AnalyticsService::SendGameSuspend(ScreenType screen, const GameplayRoundStats::MetaData* metaData) {
  Guarded([&] {
    Screen(screen);
    Fill(metaData);
    analytics_->SendDromGameSuspendEvent();
  });
}

void AnalyticsService::SendScreenShown(ScreenType screen, ScreenSourceType source) {
  log_->Info("[AnalyticsService] SendScreenShown " + ToString(screen));
  Guarded([&] {
    Screen(screen);
    // The previous screen is read before it is replaced below. After Intro and then Store, the
    // Store event names Intro as previous. If the send throws, the stored previous screen does not
    // move on.
    analytics_->SendDromScreenShownEvent(ToString(source), ToString(gameplayStatsTracker_->PreviousScreen()));
    gameplayStatsTracker_->SetPreviousScreen(screen);
  });
}

void AnalyticsService::ScreenInteraction(ScreenType screen, ScreenInteractionType interaction) {
  log_->Info("[AnalyticsService] ScreenInteraction " + ToString(screen) + " " + ToString(interaction));
  Guarded([&] {
    Screen(screen);
    analytics_->SendGlimoGameScreenInteractionEvent(ToString(interaction));
  });
}

void AnalyticsService::StoreOpen(ScreenType screen) {
  Guarded([&] {
    Screen(screen);
    // The round comes from the tracker and not from the caller; when there is none, Fill does
    // nothing and the event is still sent.
    Fill(gameplayStatsTracker_->CurrentMetaData());
    analytics_->SendUlvenardeColorStoreOpen(AnalyticsConstants::SourceGameplay);
  });
}

void AnalyticsService::StoreClose(ScreenType screen) {
  Guarded([&] {
    Screen(screen);
    Fill(gameplayStatsTracker_->CurrentMetaData());
    analytics_->SendUlvenardeColorStoreClose();
  });
}

// Takes no screen, so the metadata source keeps the screen name of the last report that wrote one.
void AnalyticsService::GameCenter(bool enabled, bool consent, bool logged) {
  log_->Info("[AnalyticsService] Game Center event");
  Guarded([&] { analytics_->SendGlimoGameGameCenterEvent(enabled, consent, logged); });
}

}  // namespace analytics
