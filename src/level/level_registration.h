#pragma once

#include <memory>

#include "engine/di/container_builder.h"
#include "level/api/i_chapter_service.h"
#include "level/api/level_config_validator.h"

namespace level {

// Registers level play's application-wide services.
//
// `validator` says which levels the puzzle can build; only those are offered
// for play.
//
// Needs these registered by the caller: meta::IUserProgression,
// Calmorren::Logging::ILoggerFactory, foundation::IPlayerPrefs,
// IDataSource<app::TutorialConfig> and, for the level loader, the
// IChapterService the game plays; needs a running PlayerLoop (its
// Addressables).
//
// Registers, all singletons: the validator (LevelConfigValidator),
// AddressablesChapterService (also as IInitializable: it lists the built-in
// levels when the scope starts), InteractiveTutorialService (as
// ITutorialService), SeedService (ISeedService), LevelProgression
// (ILevelProgression), LevelLoader (ILevelLoader) and RandomModeService
// (IRandomModeService); and a new ForceLevelEndCondition,
// LevelCompleteAllOrdersWinCondition and LevelCompleteTargetBottlesWinCondition
// on each resolution.
void RegisterLevel(engine::di::ContainerBuilder& builder, LevelConfigValidator validator);

// The built-in levels as a chapter service (the registered
// AddressablesChapterService), for the catalogue that plays downloaded packs
// first.
std::shared_ptr<IChapterService> BuiltInChapters(engine::di::IObjectResolver& resolver);

}  // namespace level
