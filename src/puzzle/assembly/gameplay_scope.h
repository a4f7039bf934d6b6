#pragma once

#include <memory>

#include "engine/di/container_builder.h"
#include "engine/di/lifetime_scope.h"

namespace puzzle {

// Registers the level installer in the gameplay scope: transient, so every
// level gets a fresh one. Needs level::ILevelProgression from that scope or
// above, and takes every IGameplayPresentationInstaller registered there.
void RegisterGameplayModes(engine::di::ContainerBuilder& builder);

// Builds the level scope "Level Scope {level number}" under the gameplay
// scope with a fresh level installer; the current level and its number must
// be set on the level progression first. A refused level record, or any
// throw while the level is built or started, logs "Level {n} refused: ..."
// and propagates, leaving no level scope behind.
std::shared_ptr<engine::di::LifetimeScope> CreateLevelScope(engine::di::LifetimeScope& gameplayScope);

}  // namespace puzzle
