/*
 * Wires the economy's classes into the container, all around one shared inventory. Coins and lives
 * services resolve that same IInventory, so their items are saved together. Classes whose
 * dependencies are all resolvable types use Register; the two that need a clock function use a
 * factory. The lives services and the restorer stand here in the order the header gives for their
 * initialisation.
 */
#include "meta/economy/economy_registration.h"

#include "foundation/game_clock_service.h"
#include "foundation/inventory/inventory_builder.h"
#include "meta/economy/level_win_settlement.h"
#include "meta/economy/persistent_data_source_inventory_storage.h"
#include "meta/economy/user_coins_service.h"
#include "meta/economy/user_infinite_lives_service.h"
#include "meta/economy/user_lives_restorer.h"
#include "meta/economy/user_lives_service.h"

namespace meta {

using engine::di::IObjectResolver;
using engine::di::Lifetime;
template <class T>
using Source = Calmorren::Data::IDataSource<T>;
using Calmorren::RemoteConfig::IRemoteConfigProvider;

void RegisterEconomy(engine::di::ContainerBuilder& builder) {
  // Built at once, while registering, not on the first resolve.
  builder.RegisterInstance(Calmorren::Inventory::Builder::Default()
                               .WithId(Calmorren::Inventory::Builder::MainInventoryId)
                               .WithStorage(std::make_shared<PersistentDataSourceInventoryStorage>())
                               .Build());
  // The types after the class follow its constructor's parameter order. AsImplementedInterfaces
  // also exposes IPostInitializable, the entry point that grants the start coins.
  builder
      .Register<UserCoinsService, Calmorren::Inventory::IInventory, analytics::IAnalyticsService,
                Source<app::CoinsConfig>, Source<app::CoinsForWinsConfig>, Source<app::GameEndFlow>>(
          Lifetime::Singleton)
      .AsImplementedInterfaces<IUserCoinsService>();
  builder
      .Register<UserLivesService, Calmorren::Inventory::IInventory, IUserInfiniteLivesService,
                Source<app::LivesConfig>>(Lifetime::Singleton)
      .As<engine::di::IInitializable, IUserLivesService>();
  builder
      .RegisterFactory<UserInfiniteLivesService>(
          Lifetime::Singleton,
          [](IObjectResolver& r) {
            // Captured by value below: the boot clock function lives on in the service after this
            // factory has returned.
            const auto clock = r.Resolve<foundation::GameClockService>();
            return std::make_shared<UserInfiniteLivesService>(
                [clock] { return clock->GetElapsedRealtimeInSeconds(); }, r.Resolve<Calmorren::Inventory::IInventory>(),
                r.Resolve<Source<app::LivesConfig>>(), foundation::SystemUtcClock(), r.Resolve<foundation::ILog>(),
                r.Resolve<IRemoteConfigProvider>(), r.Resolve<foundation::IPlayerPrefs>());
          })
      .As<UserInfiniteLivesService, engine::di::IInitializable, IUserInfiniteLivesService>();
  // Gets the same UTC clock function and lives configuration source type as the infinite lives
  // service.
  builder
      .RegisterFactory<UserLivesRestorer>(
          Lifetime::Singleton,
          [](IObjectResolver& r) {
            return std::make_shared<UserLivesRestorer>(
                r.Resolve<IUserLivesService>(), foundation::SystemUtcClock(), r.Resolve<Source<app::LivesConfig>>(),
                r.Resolve<foundation::IUnityEventsService>(), r.Resolve<IRemoteConfigProvider>(),
                r.Resolve<foundation::IPlayerPrefs>(), r.Resolve<analytics::IAnalyticsService>());
          })
      .As<UserLivesRestorer, engine::di::IInitializable>();
  // Asks for the mutable source because the settlement writes the last win's coins back.
  builder
      .Register<LevelWinSettlement, IUserLivesService, IUserCoinsService, IGlimoRewardsService, IUserProgression,
                Calmorren::Data::IMutableDataSource<app::LastSeenProgress>>(Lifetime::Singleton)
      .As<ILevelWinSettlement>();
}

}  // namespace meta
