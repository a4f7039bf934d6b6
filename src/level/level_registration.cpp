/*
 * Fills the container with level play's services and gives the game a way to reach the built-in
 * chapters. The order of the registrations carries no meaning, since factories run only when
 * something is resolved. The chapter service is the one built by hand, because it also takes the
 * asset system from the running player loop.
 */
#include "level/level_registration.h"

#include "engine/assets/addressables.h"
#include "engine/runtime/player_loop.h"
#include "level/addressables_chapter_service.h"
#include "level/api/goal_win_condition.h"
#include "level/interactive_tutorial_service.h"
#include "level/level_end_conditions.h"
#include "level/level_loader.h"
#include "level/level_progression.h"
#include "level/random_mode_service.h"
#include "level/seed_service.h"

namespace level {

using Calmorren::Logging::ILoggerFactory;
using engine::di::IObjectResolver;
using engine::di::Lifetime;
using engine::di::Ref;

void RegisterLevel(engine::di::ContainerBuilder& builder, LevelConfigValidator validator) {
  builder.RegisterInstance(std::make_shared<LevelConfigValidator>(std::move(validator)));
  builder
      .RegisterFactory<AddressablesChapterService>(
          Lifetime::Singleton,
          [](IObjectResolver& r) {
            // The type list and the lambda's parameters go together in order: a plain type arrives
            // as a shared_ptr, a Ref type as a plain reference.
            return engine::di::MakeBorrowing<AddressablesChapterService, meta::IUserProgression,
                                             Ref<LevelConfigValidator>>(
                r, [](std::shared_ptr<meta::IUserProgression> progression, const LevelConfigValidator& validator) {
                  // Current() is read when the factory runs, not at registration, so the loop must
                  // be up by the first resolution.
                  return AddressablesChapterService(engine::PlayerLoop::Current().Service<engine::Addressables>(),
                                                    std::move(progression), validator);
                });
          })
      .As<AddressablesChapterService, engine::di::IInitializable>();
  builder
      .Register<InteractiveTutorialService, Ref<Calmorren::Data::IDataSource<app::TutorialConfig>>, Ref<ILoggerFactory>,
                foundation::IPlayerPrefs>(Lifetime::Singleton)
      .AsImplementedInterfaces<ITutorialService>();
  builder.Register<SeedService>(Lifetime::Singleton).As<ISeedService>();
  builder.Register<LevelProgression>(Lifetime::Singleton).As<ILevelProgression>();
  // The chapter service above is exposed under its own type, not as IChapterService, so the loader
  // plays the catalogue the caller registers.
  builder.Register<LevelLoader, IChapterService, IObjectResolver>(Lifetime::Singleton).As<ILevelLoader>();
  builder.Register<ForceLevelEndCondition, ILevelProgression>(Lifetime::Transient);
  builder.Register<LevelCompleteAllOrdersWinCondition>(Lifetime::Transient);
  builder.Register<LevelCompleteTargetBottlesWinCondition>(Lifetime::Transient);
  builder.Register<RandomModeService, Ref<ILoggerFactory>>(Lifetime::Singleton).As<IRandomModeService>();
}

// Resolves by concrete type, so it still finds the built-in levels when IChapterService is bound
// to another catalogue.
std::shared_ptr<IChapterService> BuiltInChapters(IObjectResolver& resolver) {
  return resolver.Resolve<AddressablesChapterService>();
}

}  // namespace level
