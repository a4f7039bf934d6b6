#pragma once

#include <memory>

#include "liveops/api/shop_catalog.h"

namespace Calmorren::LiveOps {

// A catalogue and whether it came from a successful server answer. The zero
// value: no catalogue, not successful.
struct ShopResult {
  std::shared_ptr<const Shop> shop;
  bool RequestWasSuccessful = false;
};

}  // namespace Calmorren::LiveOps
