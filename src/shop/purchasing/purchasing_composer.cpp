#include "shop/purchasing/purchasing_composer.h"

#include "shop/purchasing/purchasing_constants.h"

namespace Calmorren::Purchasing {

PurchasingComposer::PurchasingComposer(Logging::ILoggerFactory& loggerFactory,
                                       PurchasingAccessPoint::ModuleSource liveOpsModule, Store store)
    : store_(std::move(store)),
      purchasingData_(std::make_shared<Data::PersistentDataSource<PurchasingData>>(
          PurchasingConstants::PurchasingDataPath, PurchasingData{})),
      nonConsumablesData_(std::make_shared<Data::PersistentDataSource<NonConsumablesData>>(
          PurchasingConstants::NonConsumablesDataPath, NonConsumablesData{})),
      accessPoint_(std::make_shared<PurchasingAccessPoint>(std::move(liveOpsModule))),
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
                  DeliveredPurchaseHandler::Services{verifier_, restorer_, rewardsManager_, storeAdapter_})})) {}

void PurchasingComposer::Initialize() {
  rewardsManager_->Initialize().Forget();
  purchasingManager_->Initialize().Forget();
}

}  // namespace Calmorren::Purchasing
