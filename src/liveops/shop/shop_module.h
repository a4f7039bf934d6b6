#pragma once

#include <memory>

#include "foundation/http/i_http_connection.h"
#include "foundation/logger_factory.h"
#include "liveops/api/i_shop_module.h"
#include "liveops/core/i_live_ops_request_creator.h"
#include "liveops/core/installer.h"
#include "liveops/core/live_ops_user.h"
#include "liveops/core/request_handler.h"
#include "liveops/core/wire_records.h"
#include "liveops/shop/shop_loaders.h"

namespace Calmorren::LiveOps {

// The catalogue for the purchasing layer: its request waits for the init
// and the campaigns handlers, runs one at a time (waiting calls in call
// order) and is served from "/LiveOps/shop.json" while init runs. Each call
// answers the user state as its own load left it. Lives with the facade.
class ShopModule final : public IShopModule {
 public:
  struct Services {
    std::shared_ptr<LiveOpsUser> liveOpsUser;
    std::shared_ptr<IRequestHandler> triggerRequestHandler;
    std::shared_ptr<Http::IHttpConnection> httpConnection;
    std::shared_ptr<const ILiveOpsRequestCreator<LiveOpsRequest>> requestCreator;
    std::shared_ptr<IRequestHandler> initRequestHandler;
  };
  ShopModule(Logging::ILoggerFactory& loggerFactory, Services services);

  [[nodiscard]] std::shared_ptr<const ::Calmorren::LiveOps::Shop> Shop() const override { return liveOpsUser_->Shop(); }
  engine::Task<ShopResult> LoadShopAsync() override;

 private:
  std::shared_ptr<LiveOpsUser> liveOpsUser_;
  std::shared_ptr<IShopLoader> shopLoader_;
};

// Registers the ShopModule as IShopModule.
class ShopModuleInstaller final : public IInstaller {
 public:
  void Install(ServiceLocator& serviceLocator) override;
};

}  // namespace Calmorren::LiveOps
