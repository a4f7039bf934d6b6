#pragma once

#include <string>

namespace shop {

// One offer of the shop's catalogue, as the flow passes it around.
struct ShopItem {
  std::string CatalogProductId;
  std::string ProductId;
  bool operator==(const ShopItem&) const = default;
};

}  // namespace shop
