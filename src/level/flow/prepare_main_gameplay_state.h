#pragma once

#include <memory>

#include "engine/di/lifetime_scope.h"
#include "level/api/gameplay_state.h"
#include "level/api/i_chapter_service.h"
#include "level/api/i_game_start_end_analytics_service.h"
#include "level/api/i_level_loader.h"
#include "level/api/i_level_progression.h"
#include "meta/api/i_user_progression.h"

namespace level::gameplay {

// Error of a preparation that has no level to play.
class NoPlayableLevelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Loads the next level (a content level whose record is refused is skipped;
// the replay level once past the last content level, or level 1 as a replay
// when neither has a record), opens its round
// and builds the level's own scope "Level Scope {n}" under the gameplay
// scope, then moves on to play.
class PrepareMainGameplayState final : public GameplayState {
 public:
  static constexpr int kFallbackLevel = 1;

  PrepareMainGameplayState(std::shared_ptr<Game::Gameplay::GameplayStateMachine::ForwardTrigger> forwardTrigger,
                           std::shared_ptr<ILevelLoader> levelLoader, std::shared_ptr<IChapterService> chapterService,
                           std::shared_ptr<ILevelProgression> levelProgression,
                           std::shared_ptr<meta::IUserProgression> userProgression,
                           std::shared_ptr<IGameStartEndAnalyticsService> gameStartEndAnalyticsService,
                           const std::shared_ptr<engine::di::LifetimeScope>& currentScope);

  // Completes synchronously; throws NoPlayableLevelError when the loader has
  // no level at all, before anything is changed.
  engine::Task<> Enter() override;
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }

 private:
  std::shared_ptr<ILevel> LoadLevel();
  std::shared_ptr<ILevel> LoadContentLevel();

  std::shared_ptr<ILevelLoader> levelLoader_;
  std::shared_ptr<IChapterService> chapterService_;
  std::shared_ptr<ILevelProgression> levelProgression_;
  std::shared_ptr<meta::IUserProgression> userProgression_;
  std::shared_ptr<IGameStartEndAnalyticsService> gameStartEndAnalyticsService_;
  // Weak: the scope owns this state.
  std::weak_ptr<engine::di::LifetimeScope> currentScope_;
};

}  // namespace level::gameplay
