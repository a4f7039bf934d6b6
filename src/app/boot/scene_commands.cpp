/*
 * Implements the commands as thin wrappers: the checks and log lines are here, while the scene
 * work is passed to the shared ISceneChanger. TryExecute joins the two halves, asking CanExecute
 * first and awaiting Execute only on a yes.
 */
#include "app/boot/scene_commands.h"

#include <fmt/format.h>

namespace app {

engine::Task<bool> BaseCommand::TryExecute() {
  if (!CanExecute()) co_return false;
  co_await Execute();
  // True means that Execute ran to its end; it carries no result of the scene load itself.
  co_return true;
}

std::unique_ptr<ChangeSceneCommand> ChangeSceneCommand::Factory::Create(int sceneIndex) const {
  return std::make_unique<ChangeSceneCommand>(sceneIndex, log_, sceneChanger_);
}

ChangeSceneCommand::ChangeSceneCommand(int sceneIndex, std::shared_ptr<foundation::ILog> log,
                                       std::shared_ptr<ISceneChanger> sceneChanger)
    : sceneIndex_(sceneIndex), log_(std::move(log)), sceneChanger_(std::move(sceneChanger)) {
  log_->Info(fmt::format("ChangeSceneCommand created with sceneIndex: {0}", sceneIndex_));
}

bool ChangeSceneCommand::CanExecute() {
  // Tested before the changer is asked, so a negative index such as -1 is logged as an error and
  // never reaches it, while the active scene's index gives only a warning.
  if (sceneIndex_ < 0) {
    log_->Error("ChangeSceneCommand failed. Scene index is less than 0");
    return false;
  }
  // The changer answers whether the index is the active scene's.
  if (sceneChanger_->CanChangeScene(sceneIndex_)) {
    log_->Warn("ChangeSceneCommand failed. Scene changer can't change scene, because of same index");
    return false;
  }
  return true;
}

engine::Task<> ChangeSceneCommand::Execute() { co_await sceneChanger_->ChangeScene(sceneIndex_); }

std::unique_ptr<ReloadSceneCommand> ReloadSceneCommand::Factory::Create() const {
  return std::make_unique<ReloadSceneCommand>(log_, sceneChanger_);
}

ReloadSceneCommand::ReloadSceneCommand(std::shared_ptr<foundation::ILog> log,
                                       std::shared_ptr<ISceneChanger> sceneChanger)
    : log_(std::move(log)), sceneChanger_(std::move(sceneChanger)) {
  log_->Info("ReloadSceneCommand created");
}

engine::Task<> ReloadSceneCommand::Execute() { co_await sceneChanger_->ReloadGameScene(); }

}  // namespace app
