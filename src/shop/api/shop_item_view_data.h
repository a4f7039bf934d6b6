#pragma once

#include <memory>
#include <string>

#include "engine/render/texture_2d.h"
#include "liveops/api/shop_catalog.h"

namespace Calmorren::Shop {

// What one card shows: the catalogue item, its picture and the store's
// prices (empty texts and 0 where the store has none).
struct ShopItemViewData {
  LiveOps::ShopItem Item;
  std::shared_ptr<engine::Texture2D> Image;
  std::string LocalizedPriceString;
  double LocalizedPrice = 0;
  std::string LocalizedSalePriceString;
  double LocalizedSalePrice = 0;
  std::string CurrencyCode;
};

}  // namespace Calmorren::Shop
