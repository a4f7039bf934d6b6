#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/container_builder.h"
#include "engine/di/installer.h"
#include "level/api/i_level_progression.h"
#include "level/api/level_config.h"

namespace puzzle {

// Registers the level's views and their presenters at their place among
// the level's services. Supplied by the composition root; a level built
// without one has no presentation (rules-only runs).
class IGameplayPresentationInstaller {
 public:
  virtual ~IGameplayPresentationInstaller() = default;
  virtual void InstallPresentation(engine::di::ContainerBuilder& builder) = 0;
  // What in the record this presentation cannot show (a view id no view
  // asset has); a level with any is refused before anything is built.
  [[nodiscard]] virtual std::vector<std::string> FindRecordProblems(const Game::Configs::LevelConfig&) const {
    return {};
  }
  // A level mechanic's rules, views and presenters, each called at its place
  // and only when the record uses the mechanic.
  virtual void InstallPackets(engine::di::ContainerBuilder&) {}
  virtual void InstallFrozen(engine::di::ContainerBuilder&) {}
  // After the orders model, before the orders win controller.
  virtual void InstallOrders(engine::di::ContainerBuilder&) {}
  virtual void InstallAds(engine::di::ContainerBuilder&) {}
  // After every mechanic, always: the power-ups, then the tutorial last.
  virtual void InstallPowerUps(engine::di::ContainerBuilder&) {}
  virtual void InstallTutorial(engine::di::ContainerBuilder&) {}
};

// Builds the puzzle of the current level into its level scope: every model
// from the level record, then models, controllers and win detection in a
// fixed order. A record that fails validation is refused before anything is
// registered, so no half-built level remains.
class GameplayPelmirandInstaller final : public engine::di::IInstaller {
 public:
  explicit GameplayPelmirandInstaller(std::shared_ptr<level::ILevelProgression> levelProgression,
                                      std::vector<std::shared_ptr<IGameplayPresentationInstaller>> presentation = {});

  void Install(engine::di::ContainerBuilder& builder) override;

 private:
  void InstallLevel(engine::di::ContainerBuilder& builder, const Game::Configs::LevelConfig& config) const;

  std::shared_ptr<level::ILevelProgression> levelProgression_;
  std::vector<std::shared_ptr<IGameplayPresentationInstaller>> presentation_;
};

}  // namespace puzzle
