#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "foundation/json_codec.h"

namespace Calmorren::LiveOps {

// A price: the store's product id and the amount ("value"), US dollars for
// a store-priced offer, in-game currency otherwise.
struct ShopItemPrice {
  std::optional<std::string> storeProductId;
  double usdCurrency = 0;  // a decimal on the wire

  [[nodiscard]] double UsdCurrency() const { return usdCurrency; }
  // The amount as whole in-game currency: the fraction dropped toward zero,
  // held to the int range (NaN reads 0).
  [[nodiscard]] std::int32_t GameCurrency() const {
    if (std::isnan(usdCurrency)) return 0;
    const double whole = std::trunc(usdCurrency);
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
      return std::numeric_limits<std::int32_t>::min();
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
      return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
  }

  bool operator==(const ShopItemPrice&) const = default;
  GLIMO_JSON_RECORD(ShopItemPrice, GLIMO_JSON_NAMED(storeProductId, "store_product_id"),
                    GLIMO_JSON_NAMED(usdCurrency, "value"))
};

}  // namespace Calmorren::LiveOps
