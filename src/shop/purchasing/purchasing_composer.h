#pragma once

#include <memory>

#include "analytics/api/i_analytics.h"
#include "foundation/data_source_overrides_repository.h"
#include "foundation/lifecycle/host_composer.h"
#include "foundation/lifecycle/system_date_time_provider.h"
#include "foundation/logger_factory.h"
#include "foundation/persistent_data_source.h"
#include "platform/store/desktop_store.h"
#include "shop/api/i_purchasing_manager.h"
#include "shop/purchasing/delivered_purchase_handler.h"
#include "shop/purchasing/live_ops_purchase_verifier.h"
#include "shop/purchasing/non_consumable_restorer.h"
#include "shop/purchasing/purchasing_access_point.h"
#include "shop/purchasing/purchasing_manager.h"
#include "shop/purchasing/rewards_manager.h"
#include "shop/purchasing/shop_catalog_providers.h"
#include "shop/purchasing/shop_configuration_response.h"
#include "shop/purchasing/shop_item_texture_providers.h"
#include "shop/purchasing/unity_platform_purchasing.h"

namespace Calmorren::Purchasing {

// The SDK host's purchasing: the access point over the live-ops facade's
// module, the purchase and non-consumables records, the restorer, the
// verifier, the rewards manager, the store adapter over the platform store,
// the catalogue cache, the purchase flow, the item-image cache, the
// catalogue and image providers and, over them, the facade game code buys
// through. Initialize starts, without waiting, the rewards manager's and the
// facade's start-up (both wait for the live-ops init) and a first catalogue
// fetch.
class PurchasingComposer final : public Host::Builder::IHostComposer {
 public:
  // The live-ops facade's modules, read when used.
  struct LiveOpsModules {
    PurchasingAccessPoint::ModuleSource purchasing;
    ServerShopCatalogProvider::ModuleSource shop;
  };
  // What the store side stands on; both are kept for the composer's life.
  struct Store {
    std::shared_ptr<Analytics::IAnalytics> analytics;
    std::shared_ptr<platform::store::DesktopStore> platformStore;
  };
  // The SDK's clock and the run's data-source overrides.
  struct Environment {
    std::shared_ptr<DateTimeProvider::IDateTimeProvider> dateTimeProvider;
    std::shared_ptr<Data::Overrides::IDataSourceOverridesRepository> overrides;
  };
  PurchasingComposer(Logging::ILoggerFactory& loggerFactory, LiveOpsModules liveOps, Store store,
                     Environment environment);

  void Initialize() override;

  [[nodiscard]] const std::shared_ptr<::Calmorren::Purchasing::RewardsManager>& RewardsManager() const {
    return rewardsManager_;
  }
  [[nodiscard]] const std::shared_ptr<Host::Purchasing::IPurchasingManager>& PurchasingManager() const {
    return facade_;
  }
  [[nodiscard]] const std::shared_ptr<IShopItemTextureProvider>& ShopItemTextureProvider() const {
    return shopItemTextureProvider_;
  }
  [[nodiscard]] const std::shared_ptr<IPurchasingAccessPoint>& AccessPoint() const { return accessPoint_; }
  [[nodiscard]] const std::shared_ptr<INonConsumableRestorer>& Restorer() const { return restorer_; }
  [[nodiscard]] const std::shared_ptr<IPurchaseVerifier>& Verifier() const { return verifier_; }
  [[nodiscard]] const std::shared_ptr<IUnityPlatformPurchasing>& StoreAdapter() const { return storeAdapter_; }
  [[nodiscard]] const std::shared_ptr<IShopCatalogCache>& CatalogCache() const { return catalogCache_; }
  [[nodiscard]] const std::shared_ptr<::Calmorren::Purchasing::PurchasingManager>& CorePurchasingManager() const {
    return purchasingManager_;
  }
  [[nodiscard]] const std::shared_ptr<IShopItemTextureCache>& TextureCache() const { return textureCache_; }

 private:
  Store store_;
  std::shared_ptr<Data::PersistentDataSource<PurchasingData>> purchasingData_;
  std::shared_ptr<Data::PersistentDataSource<NonConsumablesData>> nonConsumablesData_;
  std::shared_ptr<IPurchasingAccessPoint> accessPoint_;
  std::shared_ptr<INonConsumableRestorer> restorer_;
  std::shared_ptr<IPurchaseVerifier> verifier_;
  std::shared_ptr<::Calmorren::Purchasing::RewardsManager> rewardsManager_;
  std::shared_ptr<IUnityPlatformPurchasing> storeAdapter_;
  std::shared_ptr<IShopCatalogCache> catalogCache_;
  std::shared_ptr<::Calmorren::Purchasing::PurchasingManager> purchasingManager_;
  std::shared_ptr<IShopItemTextureCache> textureCache_;
  std::shared_ptr<IShopCatalogProvider> shopCatalogProvider_;
  std::shared_ptr<IShopItemTextureProvider> shopItemTextureProvider_;
  std::shared_ptr<Host::Purchasing::IPurchasingManager> facade_;
};

}  // namespace Calmorren::Purchasing
