#pragma once

#include <memory>

#include "engine/async/task.h"
#include "liveops/api/shop_catalog.h"
#include "shop/api/shop_result.h"
#include "shop/api/shop_views.h"

namespace Calmorren::Shop {

// Runs the shop's population and purchases over a set of views; never
// throws for a failure, which ends as a Result shown by the status view.
class IShopController {
 public:
  virtual ~IShopController() = default;
  // One store purchase with the purchase and status views; the result is
  // that of the shop's repopulation afterwards.
  virtual engine::Task<Result> PurchaseItem(const LiveOps::ShopItem& item) = 0;
  // Cancels a purchase still waiting for its outcome.
  virtual void Terminate() = 0;
};

struct ShopViews {
  IShopView* shopView = nullptr;
  IShopPurchaseView* purchaseView = nullptr;
  IShopStatusView* statusView = nullptr;
  IShopOverlayView* overlayView = nullptr;
};

// Makes controllers over the host's purchasing facade; no section of the
// catalogue is hidden.
class IShopControllerFactory {
 public:
  virtual ~IShopControllerFactory() = default;
  virtual std::unique_ptr<IShopController> Create(const ShopViews& views) = 0;
};

}  // namespace Calmorren::Shop
