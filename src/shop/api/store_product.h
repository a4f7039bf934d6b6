#pragma once

#include <cstdint>
#include <string>

namespace shop {

enum class StoreProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// A purchase the store delivered and keeps pending until it is confirmed;
// an unconfirmed one is delivered again (at the next start at the latest).
struct StoreProduct {
  std::string StoreProductId;
  std::string StoreSpecificId;
  StoreProductType Type = StoreProductType::Consumable;
  std::string TransactionId;
  std::string Receipt;
  bool Restored = false;  // the store marked it as a restored purchase
};

}  // namespace shop
