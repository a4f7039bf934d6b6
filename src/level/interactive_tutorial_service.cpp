/*
 * Decides whether the tutorial runs from a configuration flag loaded once at construction and a
 * finished flag kept in the player preferences. Initialize has to run before IsTutorialActive,
 * because until then the finished flag in memory is false whatever the store holds.
 */
#include "level/interactive_tutorial_service.h"

#include <string>

namespace level {

InteractiveTutorialService::InteractiveTutorialService(
    Calmorren::Data::IDataSource<app::TutorialConfig>& tutorialConfigSource,
    Calmorren::Logging::ILoggerFactory& loggerFactory, std::shared_ptr<foundation::IPlayerPrefs> playerPrefs)
    : tutorialConfig_(tutorialConfigSource.Load().Result),
      log_(loggerFactory.GetLogger<InteractiveTutorialService>({})),
      playerPrefs_(std::move(playerPrefs)) {}

void InteractiveTutorialService::Initialize() {
  isTutorialFinished_ = playerPrefs_->GetBool(TutorialFinishedKey, false);
  // Only the store changes here: isTutorialFinished_ stays false for this run, and
  // IsTutorialActive answers false through enableGameTutorial. The next Initialize reads true, so
  // enabling the tutorial later does not bring it back.
  if (!isTutorialFinished_ && tutorialConfig_ && !tutorialConfig_->enableGameTutorial)
    playerPrefs_->SetBool(TutorialFinishedKey, true, foundation::PlayerPrefsDiskSavingMode::Immediate);
  if (auto* info = log_->Info()) info->Log(std::string("Tutorial is  ") + (isTutorialFinished_ ? "True" : "False"));
}

bool InteractiveTutorialService::IsTutorialActive() const {
  return tutorialConfig_ && tutorialConfig_->enableGameTutorial && !isTutorialFinished_;
}

void InteractiveTutorialService::FinishTutorial() {
  isTutorialFinished_ = true;
  playerPrefs_->SetBool(TutorialFinishedKey, true, foundation::PlayerPrefsDiskSavingMode::Immediate);
}

}  // namespace level
