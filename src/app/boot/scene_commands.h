/*
 * Wraps scene switches as command objects, so that a caller can ask whether one may run, run it if
 * so, or run it outright. The interface sets the contract, the base class supplies the
 * check-then-run step, and the concrete commands add their own condition and action. Nested
 * factories hold the shared log and scene changer, leaving callers to give only what differs per
 * command.
 */
#pragma once

#include <memory>

#include "app/boot/scene_changer.h"
#include "engine/async/task.h"
#include "foundation/i_log.h"

namespace app {

class ICommand {
 public:
  virtual ~ICommand() = default;
  [[nodiscard]] virtual bool CanExecute() = 0;
  // Runs the command when it may; false when it may not.
  virtual engine::Task<bool> TryExecute() = 0;
  // Runs without asking CanExecute; callers who want the check go through TryExecute.
  virtual engine::Task<> Execute() = 0;
};

// By default a command may always run, so a subclass overrides CanExecute only when it has a
// condition. Execute stays pure and must be supplied.
class BaseCommand : public ICommand {
 public:
  [[nodiscard]] bool CanExecute() override { return true; }
  engine::Task<> Execute() override = 0;
  engine::Task<bool> TryExecute() override;
};

// Switches to the scene at a build index, unless it is negative or already
// the active scene's.
class ChangeSceneCommand final : public BaseCommand {
 public:
  // Each Create returns a new command owned by the caller; the log and the changer are shared with
  // it.
  class Factory {
   public:
    Factory(std::shared_ptr<foundation::ILog> log, std::shared_ptr<ISceneChanger> sceneChanger)
        : log_(std::move(log)), sceneChanger_(std::move(sceneChanger)) {}
    [[nodiscard]] std::unique_ptr<ChangeSceneCommand> Create(int sceneIndex) const;

   private:
    std::shared_ptr<foundation::ILog> log_;
    std::shared_ptr<ISceneChanger> sceneChanger_;
  };

  ChangeSceneCommand(int sceneIndex, std::shared_ptr<foundation::ILog> log,
                     std::shared_ptr<ISceneChanger> sceneChanger);
  [[nodiscard]] bool CanExecute() override;
  engine::Task<> Execute() override;

 private:
  int sceneIndex_;
  std::shared_ptr<foundation::ILog> log_;
  std::shared_ptr<ISceneChanger> sceneChanger_;
};

// Loads the level scene anew through the reset scene.
class ReloadSceneCommand final : public BaseCommand {
 public:
  class Factory {
   public:
    Factory(std::shared_ptr<foundation::ILog> log, std::shared_ptr<ISceneChanger> sceneChanger)
        : log_(std::move(log)), sceneChanger_(std::move(sceneChanger)) {}
    [[nodiscard]] std::unique_ptr<ReloadSceneCommand> Create() const;

   private:
    std::shared_ptr<foundation::ILog> log_;
    std::shared_ptr<ISceneChanger> sceneChanger_;
  };

  ReloadSceneCommand(std::shared_ptr<foundation::ILog> log, std::shared_ptr<ISceneChanger> sceneChanger);
  // CanExecute is not overridden here, so TryExecute reloads every time.
  engine::Task<> Execute() override;

 private:
  std::shared_ptr<foundation::ILog> log_;
  std::shared_ptr<ISceneChanger> sceneChanger_;
};

}  // namespace app
