/*
 * Registers the level installer and uses it to build a child scope per level. CreateLevelScope
 * resolves the installer from the gameplay scope, so RegisterGameplayModes must have run for that
 * scope or one above it. Standard exceptions during the build are rethrown to the caller, and
 * logged here unless the installer has already reported them.
 */
#include "puzzle/assembly/gameplay_scope.h"

#include <fmt/format.h>

#include "level/api/i_level_progression.h"
#include "level/api/level_config_validator.h"
#include "puzzle/assembly/assembly_log.h"
#include "puzzle/assembly/gameplay_pelmirand_installer.h"

namespace puzzle {

void RegisterGameplayModes(engine::di::ContainerBuilder& builder) {
  builder
      .Register<GameplayPelmirandInstaller, level::ILevelProgression, engine::di::All<IGameplayPresentationInstaller>>(
          engine::di::Lifetime::Transient);
}

std::shared_ptr<engine::di::LifetimeScope> CreateLevelScope(engine::di::LifetimeScope& gameplayScope) {
  // Resolved outside the try block, because the failure message below needs the level number.
  const auto progression = gameplayScope.Resolve<level::ILevelProgression>();
  try {
    const auto installer = gameplayScope.Resolve<GameplayPelmirandInstaller>();
    // A throw while the scope is configured or started disposes what it made.
    return gameplayScope.CreateChild(fmt::format("Level Scope {0}", progression->LevelNumber()), *installer);
  } catch (const level::InvalidLevelConfigError&) {
    throw;  // the installer has reported the record's problems
  } catch (const std::exception& error) {
    AssemblyLogError(fmt::format("Level {0} refused: {1}", progression->LevelNumber(), error.what()));
    throw;
  }
}

}  // namespace puzzle
