#pragma once

#include <optional>

#include "engine/async/task.h"
#include "liveops/api/shop_catalog.h"
#include "shop/api/shop_item_view_data.h"

namespace shop {

// The special offer a lost level may show: the first item of the
// catalogue's first section, kept until it is reset.
class ILoseOfferService {
 public:
  virtual ~ILoseOfferService() = default;
  // The offer last found, absent while none was found.
  [[nodiscard]] virtual std::optional<Calmorren::LiveOps::ShopItem> CachedLoseOffer() const = 0;
  // The card data of the cached offer (no picture); only meaningful while
  // there is one.
  [[nodiscard]] virtual Calmorren::Shop::ShopItemViewData CachedLoseOfferViewData() const = 0;
  [[nodiscard]] virtual bool IsExpired() const = 0;
  // Looks for an offer; false (an earlier offer kept) when the catalogue
  // has none or cannot be had.
  virtual engine::Task<bool> CheckOfferAvailability() = 0;
  virtual void SetOfferExpired() = 0;
  virtual void ResetOffer() = 0;
};

}  // namespace shop
