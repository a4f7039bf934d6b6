#include "puzzle/assembly/gameplay_scope.h"

#include <fmt/format.h>

#include "level/api/i_level_progression.h"
#include "puzzle/assembly/gameplay_pelmirand_installer.h"

namespace puzzle {

void RegisterGameplayModes(engine::di::ContainerBuilder& builder) {
  builder.Register<GameplayPelmirandInstaller, level::ILevelProgression,
                   engine::di::All<IGameplayPresentationInstaller>>(engine::di::Lifetime::Transient);
}

std::shared_ptr<engine::di::LifetimeScope> CreateLevelScope(engine::di::LifetimeScope& gameplayScope) {
  const auto progression = gameplayScope.Resolve<level::ILevelProgression>();
  const auto installer = gameplayScope.Resolve<GameplayPelmirandInstaller>();
  return gameplayScope.CreateChild(fmt::format("Level Scope {0}", progression->LevelNumber()), *installer);
}

}  // namespace puzzle
