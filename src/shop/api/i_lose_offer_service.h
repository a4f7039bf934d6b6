#pragma once

#include <optional>

#include "shop/api/shop_item.h"

namespace shop {

// The special offer a lost level may show.
class ILoseOfferService {
 public:
  virtual ~ILoseOfferService() = default;
  // The cached offer, absent while none was found.
  [[nodiscard]] virtual std::optional<ShopItem> CachedLoseOffer() const = 0;
  virtual void SetOfferExpired() = 0;
};

}  // namespace shop
