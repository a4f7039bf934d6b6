/*
 * Builds the purchasing objects in the constructor and sets them going in Initialize. Instances
 * are shared on purpose: the restorer and the purchase flow use one purchase record, so a delivery
 * can be compared with the purchase last started. The flow and the catalogue providers use one
 * catalogue cache, so an invalidation after a purchase reaches later catalogue reads.
 */
#include "shop/purchasing/purchasing_composer.h"

#include "shop/purchasing/host_purchasing_manager.h"
#include "shop/purchasing/purchasing_constants.h"
#include "shop/purchasing/shop_item_texture_cache.h"

namespace Calmorren::Purchasing {

// Members are initialised in the order the class declares them, whatever the order here, and many
// entries read earlier ones, so moving a declaration can hand an empty pointer to a later object.
// store_ comes first because the adapter and the purchase flow receive the objects it owns by
// reference. The two moves out of liveOps take different fields, so the second still finds its
// value.
PurchasingComposer::PurchasingComposer(Logging::ILoggerFactory& loggerFactory, LiveOpsModules liveOps, Store store,
                                       Environment environment)
    : store_(std::move(store)),
      purchasingData_(std::make_shared<Data::PersistentDataSource<PurchasingData>>(
          PurchasingConstants::PurchasingDataPath, PurchasingData{})),
      nonConsumablesData_(std::make_shared<Data::PersistentDataSource<NonConsumablesData>>(
          PurchasingConstants::NonConsumablesDataPath, NonConsumablesData{})),
      accessPoint_(std::make_shared<PurchasingAccessPoint>(std::move(liveOps.purchasing))),
      restorer_(std::make_shared<NonConsumableRestorer>(purchasingData_, accessPoint_, nonConsumablesData_)),
      verifier_(std::make_shared<LiveOpsPurchaseVerifier>(accessPoint_)),
      rewardsManager_(std::make_shared<::Calmorren::Purchasing::RewardsManager>(accessPoint_, loggerFactory)),
      storeAdapter_(std::make_shared<UnityPlatformPurchasing>(loggerFactory, *store_.analytics, *store_.platformStore)),
      catalogCache_(std::make_shared<ShopCatalogCache>()),
      purchasingManager_(std::make_shared<::Calmorren::Purchasing::PurchasingManager>(
          loggerFactory, *store_.analytics,
          ::Calmorren::Purchasing::PurchasingManager::Services{
              storeAdapter_, purchasingData_, verifier_, accessPoint_, catalogCache_, restorer_,
              std::make_shared<DeliveredPurchaseHandler>(
                  DeliveredPurchaseHandler::Services{verifier_, restorer_, rewardsManager_, storeAdapter_})})),
      textureCache_(std::make_shared<ShopItemTextureCache>(std::move(environment.dateTimeProvider))),
      shopCatalogProvider_(std::make_shared<CompositeShopCatalogProvider>(
          std::vector<std::shared_ptr<IShopCatalogProvider>>{
              std::make_shared<CachedShopCatalogProvider>(catalogCache_),
              std::make_shared<OverridedShopCatalogProvider>(std::move(environment.overrides)),
              std::make_shared<ServerShopCatalogProvider>(std::move(liveOps.shop))},
          catalogCache_)),
      shopItemTextureProvider_(std::make_shared<CompositeShopItemTextureProvider>(
          std::vector<std::shared_ptr<IShopItemTextureProvider>>{
              std::make_shared<CachedShopItemTextureProvider>(textureCache_),
              std::make_shared<ServerShopItemTextureProvider>()},
          textureCache_)),
      facade_(std::make_shared<Host::Purchasing::PurchasingManager>(purchasingManager_, shopCatalogProvider_,
                                                                    shopItemTextureProvider_)) {}

// The calls are made in this order, but their tasks may finish in any order, so nothing started
// here can be taken as ready when this returns.
void PurchasingComposer::Initialize() {
  rewardsManager_->Initialize().Forget();
  facade_->Initialize().Forget();
  facade_->FetchCatalog().Forget();
}

}  // namespace Calmorren::Purchasing
