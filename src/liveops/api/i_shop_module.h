#pragma once

#include <memory>

#include "engine/async/task.h"
#include "liveops/api/shop_result.h"

namespace Calmorren::LiveOps {

// The live-ops catalogue for the purchasing layer. Never fails for lack of
// network: a failed request answers the catalogue held before, unsuccessful.
class IShopModule {
 public:
  virtual ~IShopModule() = default;
  // The current catalogue; none before one was received or read.
  [[nodiscard]] virtual std::shared_ptr<const ::Calmorren::LiveOps::Shop> Shop() const = 0;
  // While the init request runs: the cached catalogue, unsuccessful, without
  // the network; otherwise the server's answer (saved to the cache file).
  virtual engine::Task<ShopResult> LoadShopAsync() = 0;
};

}  // namespace Calmorren::LiveOps
