#pragma once

#include <cstdint>
#include <string>

namespace shop {

enum class StoreProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// A product's price as the store sells it.
struct StoreProductMetadata {
  std::string LocalizedPriceString;  // as the player reads it
  std::string IsoCurrencyCode;
  double LocalizedPrice = 0;
  bool operator==(const StoreProductMetadata&) const = default;
};

// A purchase the store delivered and keeps pending until it is confirmed;
// an unconfirmed one is delivered again (at the next start at the latest).
struct StoreProduct {
  std::string StoreProductId;
  std::string StoreSpecificId;
  StoreProductType Type = StoreProductType::Consumable;
  std::string TransactionId;
  std::string Receipt;
  StoreProductMetadata Metadata{};
  bool Restored = false;  // the store marked it as a restored purchase
};

}  // namespace shop
