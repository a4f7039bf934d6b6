#pragma once

#include <memory>

#include "engine/di/container_builder.h"
#include "engine/di/installer.h"
#include "level/api/i_level_progression.h"
#include "level/api/level_config.h"

namespace puzzle {

// Builds the puzzle of the current level into its level scope: every model
// from the level record, then models, controllers and win detection in a
// fixed order. A record that fails validation is refused before anything is
// registered, so no half-built level remains.
class GameplayPelmirandInstaller final : public engine::di::IInstaller {
 public:
  explicit GameplayPelmirandInstaller(std::shared_ptr<level::ILevelProgression> levelProgression);

  void Install(engine::di::ContainerBuilder& builder) override;

 private:
  void InstallLevel(engine::di::ContainerBuilder& builder, const Game::Configs::LevelConfig& config) const;

  std::shared_ptr<level::ILevelProgression> levelProgression_;
};

}  // namespace puzzle
