/*
 * Builds shop app states and shop controllers from dependencies that are handed in once and held
 * as long as the factory lives. Each Create makes a new object. A state gets its own copy of the
 * view source set and of the services struct, while a controller works on the views its caller
 * already has.
 */
#pragma once

#include <memory>

#include "shop/api/i_shop_controller.h"
#include "shop/api/i_shop_state_factory.h"
#include "shop/flow/shop_state.h"

namespace Calmorren::Shop {

// Shop states over one set of shared view sources.
class ShopStateFactory final : public IShopStateFactory {
 public:
  ShopStateFactory(std::shared_ptr<ShopViewSources> viewSources, ShopState::Services services)
      : _viewSources(std::move(viewSources)), _services(std::move(services)) {}
  std::shared_ptr<::flow::AppState> Create(std::shared_ptr<::flow::AppStateTrigger> onBack) override {
    // The dereference copies the source set into the new state, so the pointer must not be null
    // here.
    return std::make_shared<ShopState>(*_viewSources, std::move(onBack), _services);
  }

 private:
  std::shared_ptr<ShopViewSources> _viewSources;
  ShopState::Services _services;
};

// Controllers with no section filter, as the lose offer's purchase uses.
class ShopControllerFactory final : public IShopControllerFactory {
 public:
  ShopControllerFactory(std::shared_ptr<Host::Purchasing::IPurchasingManager> purchasingManager,
                        std::shared_ptr<Tickable::ITickableService> tickableService)
      : _purchasingManager(std::move(purchasingManager)), _tickableService(std::move(tickableService)) {}
  std::unique_ptr<IShopController> Create(const ShopViews& views) override {
    // The last argument is the section filter, where ShopState passes its own. The ticker goes in
    // as an object and not as its shared pointer, so this call hands over no ownership of it.
    return std::make_unique<ShopController>(views, _purchasingManager, *_tickableService, nullptr);
  }

 private:
  std::shared_ptr<Host::Purchasing::IPurchasingManager> _purchasingManager;
  std::shared_ptr<Tickable::ITickableService> _tickableService;
};

}  // namespace Calmorren::Shop
