/*
 * Declares how a shop catalogue is fetched: one asynchronous interface, three single sources and a
 * composite that chains providers. Sources that have their answer at hand return a task too, so
 * callers await them all in the same way. A cached provider given the composite's cache returns
 * what the composite last stored there.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/task.h"
#include "foundation/data_source_overrides_repository.h"
#include "liveops/api/i_shop_module.h"
#include "shop/purchasing/shop_configuration_response.h"

namespace Calmorren::Purchasing {

class IShopCatalogProvider {
 public:
  virtual ~IShopCatalogProvider() = default;
  // An empty optional means no answer. A present one can still be unsuccessful or lack a shop, so
  // callers check the ShopResult as well.
  virtual engine::Task<std::optional<ShopConfigurationResponse>> FetchCatalog() = 0;
};

// The cache's content, at once.
class CachedShopCatalogProvider final : public IShopCatalogProvider {
 public:
  explicit CachedShopCatalogProvider(std::shared_ptr<IShopCatalogCache> cache) : cache_(std::move(cache)) {}
  engine::Task<std::optional<ShopConfigurationResponse>> FetchCatalog() override;

 private:
  std::shared_ptr<IShopCatalogCache> cache_;
};

// A configured override's successful catalogue; none without one.
class OverridedShopCatalogProvider final : public IShopCatalogProvider {
 public:
  explicit OverridedShopCatalogProvider(std::shared_ptr<Data::Overrides::IDataSourceOverridesRepository> overrides)
      : overrides_(std::move(overrides)) {}
  engine::Task<std::optional<ShopConfigurationResponse>> FetchCatalog() override;

 private:
  std::shared_ptr<Data::Overrides::IDataSourceOverridesRepository> overrides_;
};

// The live-ops shop module's answer, successful or not.
class ServerShopCatalogProvider final : public IShopCatalogProvider {
 public:
  using ModuleSource = std::function<std::shared_ptr<LiveOps::IShopModule>()>;
  // The function is kept rather than a module and is called at each fetch, so a module that is set
  // up or replaced later is picked up.
  explicit ServerShopCatalogProvider(ModuleSource shopModule) : shopModule_(std::move(shopModule)) {}
  engine::Task<std::optional<ShopConfigurationResponse>> FetchCatalog() override;

 private:
  ModuleSource shopModule_;
};

// The first successful catalogue of the providers, in order, kept in the
// cache; none when no provider has one.
class CompositeShopCatalogProvider final : public IShopCatalogProvider {
 public:
  // The order sets the priority: with {override, server}, the server is asked only when the
  // override has no catalogue. The entries and the cache are used unchecked, so none may be null.
  CompositeShopCatalogProvider(std::vector<std::shared_ptr<IShopCatalogProvider>> providers,
                               std::shared_ptr<IShopCatalogCache> cache)
      : providers_(std::move(providers)), cache_(std::move(cache)) {}
  engine::Task<std::optional<ShopConfigurationResponse>> FetchCatalog() override;

 private:
  std::vector<std::shared_ptr<IShopCatalogProvider>> providers_;
  std::shared_ptr<IShopCatalogCache> cache_;
};

}  // namespace Calmorren::Purchasing
