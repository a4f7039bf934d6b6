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

void RegisterLevel(engine::di::ContainerBuilder& builder, LevelConfigValidator validator) {
  builder.RegisterInstance(std::make_shared<LevelConfigValidator>(std::move(validator)));
  builder
      .RegisterFactory<AddressablesChapterService>(Lifetime::Singleton,
                                                   [](IObjectResolver& r) {
                                                     return std::make_shared<AddressablesChapterService>(
                                                         engine::PlayerLoop::Current().Service<engine::Addressables>(),
                                                         r.Resolve<meta::IUserProgression>(),
                                                         *r.Resolve<LevelConfigValidator>());
                                                   })
      .As<AddressablesChapterService, engine::di::IInitializable>();
  builder
      .RegisterFactory<InteractiveTutorialService>(
          Lifetime::Singleton,
          [](IObjectResolver& r) {
            return std::make_shared<InteractiveTutorialService>(
                *r.Resolve<Calmorren::Data::IDataSource<app::TutorialConfig>>(), *r.Resolve<ILoggerFactory>(),
                r.Resolve<foundation::IPlayerPrefs>());
          })
      .AsImplementedInterfaces<ITutorialService>();
  builder.Register<SeedService>(Lifetime::Singleton).As<ISeedService>();
  builder.Register<LevelProgression>(Lifetime::Singleton).As<ILevelProgression>();
  builder.Register<LevelLoader, IChapterService, IObjectResolver>(Lifetime::Singleton).As<ILevelLoader>();
  builder.Register<ForceLevelEndCondition, ILevelProgression>(Lifetime::Transient);
  builder.Register<LevelCompleteAllOrdersWinCondition>(Lifetime::Transient);
  builder.Register<LevelCompleteTargetBottlesWinCondition>(Lifetime::Transient);
  builder
      .RegisterFactory<RandomModeService>(
          Lifetime::Singleton,
          [](IObjectResolver& r) { return std::make_shared<RandomModeService>(*r.Resolve<ILoggerFactory>()); })
      .As<IRandomModeService>();
}

std::shared_ptr<IChapterService> BuiltInChapters(IObjectResolver& resolver) {
  return resolver.Resolve<AddressablesChapterService>();
}

}  // namespace level
