#include "level/flow/prepare_main_gameplay_state.h"

#include <fmt/format.h>

#include "engine/runtime/log.h"
#include "level/api/i_level_scope_installer.h"
#include "level/level_end_conditions.h"

namespace level::gameplay {

PrepareMainGameplayState::PrepareMainGameplayState(
    std::shared_ptr<Game::Gameplay::GameplayStateMachine::ForwardTrigger> forwardTrigger,
    std::shared_ptr<ILevelLoader> levelLoader, std::shared_ptr<IChapterService> chapterService,
    std::shared_ptr<ILevelProgression> levelProgression, std::shared_ptr<meta::IUserProgression> userProgression,
    std::shared_ptr<IGameStartEndAnalyticsService> gameStartEndAnalyticsService,
    const std::shared_ptr<engine::di::LifetimeScope>& currentScope)
    : GameplayState(std::move(forwardTrigger)),
      levelLoader_(std::move(levelLoader)),
      chapterService_(std::move(chapterService)),
      levelProgression_(std::move(levelProgression)),
      userProgression_(std::move(userProgression)),
      gameStartEndAnalyticsService_(std::move(gameStartEndAnalyticsService)),
      currentScope_(currentScope) {}

std::shared_ptr<ILevel> PrepareMainGameplayState::LoadContentLevel() {
  for (int next = userProgression_->RealLevel() + 1; chapterService_->HasConfigForLevel(next); ++next) {
    if (auto level = levelLoader_->LoadLevel(next)) return level;
    // A record that cannot be played is passed over for good: counted as
    // done in the real progress (not among the levels won), so a win of the
    // next one carries the progress on from there.
    engine::Log::Warning(fmt::format("Level {0} cannot be played; going on with level {1}", next, next + 1));
    userProgression_->SetLevelProgress(next, chapterService_->TotalLevelCount());
  }
  return nullptr;
}

std::shared_ptr<ILevel> PrepareMainGameplayState::LoadLevel() {
  // Replays only once past the last content level.
  if (auto level = LoadContentLevel()) {
    levelProgression_->SetIsReplay(false);
    return level;
  }
  levelProgression_->SetIsReplay(true);
  const int next = userProgression_->RealLevel() + 1;
  const int replay = userProgression_->ReplayLevel() + 1;
  if (auto level = levelLoader_->LoadLevel(replay)) return level;
  // Played as a replay, so a win of the stand-in counts as no content won.
  engine::Log::Error(fmt::format("Neither level {0} nor the replay level {1} has a playable record; playing level {2}",
                                 next, replay, kFallbackLevel));
  return levelLoader_->LoadLevel(kFallbackLevel);
}

engine::Task<> PrepareMainGameplayState::Enter() {
  const std::shared_ptr<ILevel> level = LoadLevel();
  if (!level) throw NoPlayableLevelError("No level to play: the catalogue has no playable level");
  levelProgression_->SetCurrentLevel(level);
  levelProgression_->SetLevelNumber(userProgression_->CurrentLevelNumber());
  levelProgression_->ResetProgression();
  level->LoseLevelEndConditions().push_back(std::make_shared<ForceLevelEndCondition>(levelProgression_));
  gameStartEndAnalyticsService_->HandleGameStart(*level);

  const auto scope = currentScope_.lock();
  const auto installer = scope->Resolve<ILevelScopeInstaller>();
  // The gameplay scope owns the child and disposes it with itself.
  scope->CreateChild(fmt::format("Level Scope {0}", levelProgression_->LevelNumber()), *installer);
  ProceedToNextState();
  return engine::Task<>::CompletedTask();
}

}  // namespace level::gameplay
