/*
 * Tells the container how to build the progression, icon, rewards and shop services. Dependencies
 * are resolved inside the factories: the shop asks for the rewards service, which asks for the
 * icon provider. All three are singletons, so they share the same instances.
 */
#include "meta/rewards/progression_and_rewards_registration.h"

#include "meta/progression/user_progression.h"
#include "meta/rewards/glimo_reward_icon_provider.h"
#include "meta/rewards/glimo_rewards_service.h"
#include "meta/rewards/glimo_shop_service.h"

namespace meta {

using engine::di::IObjectResolver;
using engine::di::Lifetime;

void RegisterProgressionAndRewards(engine::di::ContainerBuilder& builder) {
  // The types after UserProgression match its constructor's parameters, in the same order.
  builder.RegisterEntryPoint<UserProgression, Calmorren::Inventory::IInventory, foundation::ILog>()
      .As<IUserProgression>();
  // The constructor takes references, so the factory fetches them itself. A player loop that
  // offers Addressables must be current when it runs. AsSelf is needed because the rewards service
  // resolves the provider by its concrete type.
  builder
      .RegisterFactory<GlimoRewardIconProvider>(Lifetime::Singleton,
                                                [](IObjectResolver&) {
                                                  return std::make_shared<GlimoRewardIconProvider>(
                                                      engine::PlayerLoop::Current().Service<engine::Addressables>(),
                                                      Calmorren::Logging::LoggerFactory::Default());
                                                })
      .AsSelf()
      .AsImplementedInterfaces();
  builder
      .RegisterFactory<GlimoRewardsService>(
          Lifetime::Singleton,
          [](IObjectResolver& resolver) {
            return std::make_shared<GlimoRewardsService>(
                resolver.Resolve<IUserCoinsService>(), resolver.Resolve<Calmorren::Inventory::IInventory>(),
                resolver.Resolve<IUserLivesService>(), resolver.Resolve<GlimoRewardIconProvider>());
          })
      .As<IGlimoRewardsService>();
  // The implemented interfaces include IInitializable, through which the container calls
  // Initialize. That call subscribes to received rewards; without it purchases would not be
  // granted.
  builder
      .RegisterFactory<GlimoShopService>(
          Lifetime::Singleton,
          [](IObjectResolver& resolver) {
            return std::make_shared<GlimoShopService>(
                resolver.Resolve<shop::IRewardsManager>(), resolver.Resolve<IGlimoRewardsService>(),
                resolver.Resolve<IUserCoinsService>(), resolver.Resolve<analytics::IAnalyticsService>(),
                resolver.Resolve<Calmorren::Inventory::IInventory>());
          })
      .AsImplementedInterfaces()
      .AsSelf();
}

}  // namespace meta
