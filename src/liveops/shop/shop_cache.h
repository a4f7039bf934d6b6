#pragma once

#include <filesystem>
#include <memory>

#include "foundation/logger_factory.h"
#include "liveops/api/shop_catalog.h"

namespace Calmorren::LiveOps {

class IShopCache {
 public:
  virtual ~IShopCache() = default;
  // The cached catalogue; none for a missing, unreadable or null file.
  virtual std::shared_ptr<const Shop> LoadShop() = 0;
  // Writes the catalogue whole (none as the literal null); a failed write
  // is logged and leaves the old file.
  virtual void CacheShop(const std::shared_ptr<const Shop>& shop) = 0;
};

// "/LiveOps/shop.json" under the persistent data folder.
class ShopCache final : public IShopCache {
 public:
  static constexpr const char* kShopCacheFile = "/LiveOps/shop.json";

  explicit ShopCache(Logging::ILoggerFactory& loggerFactory);

  std::shared_ptr<const Shop> LoadShop() override;
  void CacheShop(const std::shared_ptr<const Shop>& shop) override;

 private:
  std::filesystem::path shopCacheFilePath_;
  Logging::ILoggerFactory& loggerFactory_;
  std::shared_ptr<Logging::ILogger<>> logger_;
};

}  // namespace Calmorren::LiveOps
