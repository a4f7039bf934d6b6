/*
 * Builds the shop loading chain and registers it: the cache proxy wraps the server loader, which
 * wraps the request handler. The module then answers from the user state that the chain fills in.
 */
#include "liveops/shop/shop_module.h"

#include "liveops/core/trigger_request_handler.h"
#include "liveops/shop/load_shop_request_handler.h"

namespace Calmorren::LiveOps {

ShopModule::ShopModule(Logging::ILoggerFactory& loggerFactory, Services services) : liveOpsUser_(services.liveOpsUser) {
  const auto handler = std::make_shared<LoadShopRequestHandler>(
      true, RequestOrder::Waiting, loggerFactory,
      LoadShopRequestHandler::Services{services.liveOpsUser, services.httpConnection, services.requestCreator});
  // The init token serves twice, as a blocker here and as the proxy's switch to the cache. The
  // proxy looks first, so a call made during init returns the cached shop instead of waiting; a
  // busy trigger handler makes it wait.
  handler->AddBlockingRequestToken(services.initRequestHandler->Token());
  handler->AddBlockingRequestToken(services.triggerRequestHandler->Token());
  shopLoader_ = std::make_shared<CacheProxyShopLoader>(std::make_shared<LiveOpsShopLoader>(handler),
                                                       services.initRequestHandler->Token(), liveOpsUser_,
                                                       std::make_shared<ShopCache>(loggerFactory), loggerFactory);
}

engine::Task<ShopResult> ShopModule::LoadShopAsync() {
  const auto user = liveOpsUser_;
  co_await shopLoader_->LoadShopAsync();
  // Shop and flag are read together after the load, so an old catalogue can come with false.
  co_return ShopResult{user->Shop(), user->LastShopRequestWasSuccessful};
}

void ShopModuleInstaller::Install(ServiceLocator& serviceLocator) {
  const auto user = serviceLocator.GetService<LiveOpsUser>();
  const auto triggers = serviceLocator.GetService<TriggerRequestHandler>();
  const auto loggerFactory = serviceLocator.GetService<Logging::ILoggerFactory>();
  const auto connection = serviceLocator.GetService<Http::IHttpConnection>();
  const auto init = serviceLocator.GetService<IRequestHandler>();
  const auto creator = serviceLocator.GetService<const ILiveOpsRequestCreator<LiveOpsRequest>>();
  // The braces follow the declaration order of Services. Triggers and init both fit an
  // IRequestHandler slot, so swapping them would still compile.
  serviceLocator.RegisterService<IShopModule>(
      std::make_shared<ShopModule>(*loggerFactory, ShopModule::Services{user, triggers, connection, creator, init}));
}

}  // namespace Calmorren::LiveOps
