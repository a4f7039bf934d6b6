/*
 * Turns level start and level end into analytics events, with the stats tracker holding the open
 * round between the two. HandleGameStart fills the tracker, OnSecond refreshes and stores it, and
 * EndRound reports it, updates the counters and clears it. Whether a round is open is decided only
 * by the tracker's HasFullRoundData(), so an end without a start is just logged. Initialize closes
 * a round left over on disk before ticks are subscribed.
 */
#include "analytics/game/game_start_end_analytics_service.h"

#include "analytics/api/analytics_constants.h"
#include "analytics/game/round_id.h"
#include "engine/runtime/log.h"

namespace analytics {

namespace {

// A value without a case is reported as its number in text form.
std::string GameTypeName(GameType type) {
  switch (type) {
    case GameType::Main: return "main";
  }
  return std::to_string(static_cast<int>(type));
}

std::string GameSubTypeName(GameSubType type) {
  switch (type) {
    case GameSubType::Orders: return "orders";
    case GameSubType::Figure: return "figure";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace

GameStartEndAnalyticsService::GameStartEndAnalyticsService(
    std::shared_ptr<IGameplayStatsTracker> gameplayStatsTracker,
    std::shared_ptr<GoalsAnalyticsHelper> goalsAnalyticsHelper, std::shared_ptr<meta::IUserProgression> userProgression,
    std::shared_ptr<meta::IUserLivesService> userLivesService, std::shared_ptr<IAnalyticsService> analyticsService,
    std::shared_ptr<foundation::GameLengthService> gameLengthService,
    std::shared_ptr<foundation::IUnityEventsService> unityEventsService,
    std::shared_ptr<IGameDataCounter> gameDataCounter)
    : gameplayStatsTracker_(std::move(gameplayStatsTracker)),
      goalsAnalyticsHelper_(std::move(goalsAnalyticsHelper)),
      userProgression_(std::move(userProgression)),
      userLivesService_(std::move(userLivesService)),
      analyticsService_(std::move(analyticsService)),
      gameLengthService_(std::move(gameLengthService)),
      unityEventsService_(std::move(unityEventsService)),
      gameDataCounter_(std::move(gameDataCounter)) {}

void GameStartEndAnalyticsService::Initialize() {
  gameDataCounter_->Load();
  gameplayStatsTracker_->LoadFromDisk();
  // Calls EndRound and not HandleGameEnd, which would replace the stored play time with this run's
  // timer and could report lives.
  if (gameplayStatsTracker_->HasFullRoundData())
    EndRound(ScreenType::IntroScreen, AnalyticsConstants::GameEndResultAbandon);
  eachSecond_ = unityEventsService_->EachSecond().Subscribe([this] { OnSecond(); });
}

void GameStartEndAnalyticsService::HandleGameStart(const level::ILevel& level) {
  GameplayRoundStats::MetaData metaData;
  metaData.LevelBankId = 0;
  metaData.LevelId = level.Guid();
  metaData.LevelOrdinal = userProgression_->CurrentLevelNumber();
  metaData.RoundId = NewRoundId();
  // Read before the increment further down: with the counter at 1 this round is reported as 1 and
  // the next as 2, unless it is reset between them.
  metaData.RoundOrdinal = gameDataCounter_->AttemptsOnCurrentLevel();
  metaData.InitialGoals = GoalsAnalyticsHelper::GetInitialGoalsForAnalyticsFor(level);
  metaData.LivesAtGameStart = userLivesService_->CurrentLives();
  metaData.GameType = GameTypeName(level.GameType());
  metaData.GameSubType = GameSubTypeName(level.GameSubType());

  // Must precede GameStart below, which is given the tracker's own copy of the metadata.
  gameplayStatsTracker_->HandleGameStart(metaData);
  analyticsService_->TryUserFunnel(UserFunnel::first_level_load, ScreenType::GameScreen);
  analyticsService_->GameStart(ScreenType::MenuScreen, gameplayStatsTracker_->CurrentMetaData());
  gameDataCounter_->IncrementAttemptsOnCurrentLevel();
  gameLengthService_->StartGameTimer();
  // Zero makes the next tick write the new round to disk without waiting out the interval.
  secondsCounter_ = 0;
}

void GameStartEndAnalyticsService::HandleGameEnd(ScreenType screen, const std::string& result, int lostLives) {
  // Checked before the lives are reported, so a repeated end for the same round sends nothing.
  if (!gameplayStatsTracker_->HasFullRoundData()) {
    engine::Log::Info("Level ended");
    return;
  }
  // Lost lives go out as a negative change: 1 lost is sent as -1, beside the current number of
  // lives.
  if (lostLives != 0)
    analyticsService_->LivesTransaction(screen, -lostLives, userLivesService_->CurrentLives(), "", std::nullopt);
  gameplayStatsTracker_->SetGameLength(gameLengthService_->GetCurrentGameLength());
  EndRound(screen, result);
}

void GameStartEndAnalyticsService::EndRound(ScreenType screen, const std::string& result) {
  if (!gameplayStatsTracker_->HasFullRoundData()) {
    engine::Log::Info("Level ended");
    return;
  }
  const GameplayRoundStats::MetaData* metaData = gameplayStatsTracker_->CurrentMetaData();
  analyticsService_->GameEnd(screen, result, metaData, gameplayStatsTracker_->CurrentRoundProgressData(),
                             goalsAnalyticsHelper_->GetCurrentGameEndGoals());
  // Counted before PlayerProgression so that its totals include this round: the tenth match is
  // reported as 10.
  gameDataCounter_->IncrementMatchCount();
  if (result == AnalyticsConstants::GameEndResultWin) gameDataCounter_->IncrementLevelWinCount();
  analyticsService_->PlayerProgression(screen, AnalyticsConstants::SourceGameplay, metaData,
                                       gameDataCounter_->MatchCount(), gameDataCounter_->LevelWinCount());
  // Comes last because metaData points into the record that this clears.
  gameplayStatsTracker_->Reset();
}

void GameStartEndAnalyticsService::OnSecond() {
  if (!gameplayStatsTracker_->HasFullRoundData()) return;
  gameplayStatsTracker_->SetGameLength(gameLengthService_->GetCurrentGameLength());
  // The counter runs 0, 1, 2, 3, 4, 0, so ticks 1, 6 and 11 of a round save.
  if (secondsCounter_ == 0) gameplayStatsTracker_->SaveToDisk();
  secondsCounter_ = (secondsCounter_ + 1) % kSaveEverySeconds;
}

}  // namespace analytics
