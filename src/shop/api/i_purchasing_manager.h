#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/event.h"
#include "liveops/api/shop_catalog.h"
#include "liveops/api/shop_result.h"
#include "shop/api/failure_reason.h"
#include "shop/api/store_product.h"

namespace Calmorren::Host::Purchasing {

// Everything game code needs of buying, in catalogue terms. The events are
// raised for every purchase of the process, whoever started it.
class IPurchasingManager {
 public:
  virtual ~IPurchasingManager() = default;

  [[nodiscard]] virtual bool IsAvailable() const = 0;
  // The product is absent when the server refused the intent.
  virtual engine::Event<const std::optional<shop::StoreProduct>&, ::Calmorren::Purchasing::FailureReason>&
  PurchaseFailed() = 0;
  virtual engine::Event<const shop::StoreProduct&>& PurchaseSucceeded() = 0;

  virtual engine::Task<> Initialize() = 0;
  // The catalogue, with its store products registered and its images
  // prefetched; unsuccessful without a catalogue.
  virtual engine::Task<LiveOps::ShopResult> FetchCatalog() = 0;
  // Null when no image could be had.
  virtual engine::Task<std::shared_ptr<engine::Texture2D>> GetItemImage(const LiveOps::ShopItem& item,
                                                                        engine::CancellationToken cancellationToken) = 0;
  // Returns at once; the outcome arrives as one PurchaseSucceeded or
  // PurchaseFailed.
  virtual void InitiatePurchase(const LiveOps::ShopOffer& shopOffer,
                                std::optional<std::uint32_t> catalogProductId) = 0;
  [[nodiscard]] virtual std::optional<shop::StoreProductMetadata> GetProductMetadata(
      const std::string& storeProductId) const = 0;
  [[nodiscard]] virtual bool IsStoreProductAvailable(const std::string& storeProductId) const = 0;
  virtual engine::Task<> InitializeWithStoreProductIds(std::vector<std::string> storeProductIds) = 0;
  virtual engine::Task<bool> RestoreNonConsumables() = 0;
  [[nodiscard]] virtual bool IsOwnedNonConsumable(const LiveOps::ShopItem& shopItem) const = 0;
  virtual engine::Task<> FetchAssetDependencies() = 0;
};

}  // namespace Calmorren::Host::Purchasing
