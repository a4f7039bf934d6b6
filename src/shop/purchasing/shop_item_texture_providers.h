#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/async/task.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/cancellation.h"
#include "foundation/logger.h"
#include "liveops/api/shop_catalog.h"
#include "shop/purchasing/shop_item_texture_cache.h"

namespace Calmorren::Purchasing {

// An item's picture, by its offer's image address; null when there is none.
class IShopItemTextureProvider {
 public:
  virtual ~IShopItemTextureProvider() = default;
  virtual engine::Task<std::shared_ptr<engine::Texture2D>> GetShopItemTexture(
      LiveOps::ShopItem item, engine::CancellationToken cancellationToken) = 0;
};

// The cache's picture, at once.
class CachedShopItemTextureProvider final : public IShopItemTextureProvider {
 public:
  explicit CachedShopItemTextureProvider(std::shared_ptr<IShopItemTextureCache> cache) : cache_(std::move(cache)) {}
  engine::Task<std::shared_ptr<engine::Texture2D>> GetShopItemTexture(
      LiveOps::ShopItem item, engine::CancellationToken cancellationToken) override;

 private:
  std::shared_ptr<IShopItemTextureCache> cache_;
};

// Downloads the picture. The addresses come from the server's catalogue, so
// at most as many downloads run at once as the file downloader allows, a
// reply is at most kMaxImageBytes, and only a PNG whose header announces at
// most kMaxImageSide texels a side is decoded.
class ServerShopItemTextureProvider final : public IShopItemTextureProvider {
 public:
  static constexpr std::uint64_t kMaxImageBytes = std::uint64_t{4} << 20;
  static constexpr std::uint32_t kMaxImageSide = 2048;
  static constexpr double kTimeoutSeconds = 30;

  ServerShopItemTextureProvider();
  engine::Task<std::shared_ptr<engine::Texture2D>> GetShopItemTexture(
      LiveOps::ShopItem item, engine::CancellationToken cancellationToken) override;

  // The picture of PNG bytes within the size limits; null otherwise.
  static std::shared_ptr<engine::Texture2D> DecodeGuarded(std::span<const std::uint8_t> bytes);
  [[nodiscard]] int ActiveDownloads() const { return *active_; }

 private:
  std::shared_ptr<Logging::ILogger<>> logger_;
  // Shared with the downloads in flight, which may outlive a provider.
  std::shared_ptr<int> active_ = std::make_shared<int>(0);
};

// The first provider's picture, added to the cache (which keeps a picture it
// already has).
class CompositeShopItemTextureProvider final : public IShopItemTextureProvider {
 public:
  CompositeShopItemTextureProvider(std::vector<std::shared_ptr<IShopItemTextureProvider>> providers,
                                   std::shared_ptr<IShopItemTextureCache> cache)
      : providers_(std::move(providers)), cache_(std::move(cache)) {}
  engine::Task<std::shared_ptr<engine::Texture2D>> GetShopItemTexture(
      LiveOps::ShopItem item, engine::CancellationToken cancellationToken) override;

 private:
  std::vector<std::shared_ptr<IShopItemTextureProvider>> providers_;
  std::shared_ptr<IShopItemTextureCache> cache_;
};

}  // namespace Calmorren::Purchasing
