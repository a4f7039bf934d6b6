#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "foundation/json_codec.h"
#include "foundation/logger.h"
#include "liveops/api/shop_catalog.h"
#include "liveops/core/live_ops_process_delegate.h"
#include "shop/api/i_purchasing_manager.h"

namespace Calmorren::Purchasing {

// Live-ops popups buy their offers through the host facade. A purchase ends
// on the first outcome for its own store product (the one its current price
// is bought with), so purchases of other products leave it waiting. A
// failure without a store product (the server refused an intent) ends every
// waiting purchase as failed, since it cannot be told whose it was. An offer
// that cannot be read or has no store product is refused at once: no outcome
// could ever be matched to it. The facade is held weakly: the live-ops
// client keeps this provider, and the facade keeps the live-ops client.
class LiveOpsPurchasingProvider final : public LiveOps::ILiveOpsPurchasingProvider {
 public:
  explicit LiveOpsPurchasingProvider(std::shared_ptr<Host::Purchasing::IPurchasingManager> purchasingManager);

  engine::Task<bool> MakePurchase(const Serialization::Json& offer) override;
  engine::Task<bool> MakePurchase(LiveOps::ShopOffer shopOffer);
  [[nodiscard]] std::optional<LiveOps::LiveOpsStoreProductMetadata> GetStoreProductMetadata(
      const std::string& storeProductId) const override;

 private:
  std::weak_ptr<Host::Purchasing::IPurchasingManager> _purchasingManager;
  std::shared_ptr<Logging::ILogger<>> logger_;
};

}  // namespace Calmorren::Purchasing
