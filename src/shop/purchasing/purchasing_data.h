#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json_codec.h"

namespace Calmorren::Purchasing {

// The last purchase started ("Purchasing/PurchasingData.json").
struct PurchasingData {
  std::optional<std::string> _purchasingProductId;
  std::int32_t _purchaseAttemptCounter = 0;
  double _price = 0;
  std::optional<std::string> _purchasingStoreProductId;
  std::uint32_t _purchasingCatalogProductId = 0;
  std::optional<std::string> _itemType;
  bool _hasCatalogProductId = false;
  GLIMO_JSON_RECORD(PurchasingData, GLIMO_JSON_FIELD(_purchasingProductId), GLIMO_JSON_FIELD(_purchaseAttemptCounter),
                    GLIMO_JSON_FIELD(_price), GLIMO_JSON_FIELD(_purchasingStoreProductId),
                    GLIMO_JSON_FIELD(_purchasingCatalogProductId), GLIMO_JSON_FIELD(_itemType),
                    GLIMO_JSON_FIELD(_hasCatalogProductId))
};

// The owned non-consumable store products, in the order they were added
// ("Purchasing/NonConsumablesData.json"); an id may repeat.
struct NonConsumablesData {
  std::vector<std::string> _ownedStoreProductIds;
  GLIMO_JSON_RECORD(NonConsumablesData, GLIMO_JSON_FIELD(_ownedStoreProductIds))
};

}  // namespace Calmorren::Purchasing
