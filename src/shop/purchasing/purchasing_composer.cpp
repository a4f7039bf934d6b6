#include "shop/purchasing/purchasing_composer.h"

#include "shop/purchasing/purchasing_constants.h"

namespace Calmorren::Purchasing {

PurchasingComposer::PurchasingComposer(Logging::ILoggerFactory& loggerFactory,
                                       PurchasingAccessPoint::ModuleSource liveOpsModule)
    : purchasingData_(std::make_shared<Data::PersistentDataSource<PurchasingData>>(
          PurchasingConstants::PurchasingDataPath, PurchasingData{})),
      nonConsumablesData_(std::make_shared<Data::PersistentDataSource<NonConsumablesData>>(
          PurchasingConstants::NonConsumablesDataPath, NonConsumablesData{})),
      accessPoint_(std::make_shared<PurchasingAccessPoint>(std::move(liveOpsModule))),
      restorer_(std::make_shared<NonConsumableRestorer>(purchasingData_, accessPoint_, nonConsumablesData_)),
      verifier_(std::make_shared<LiveOpsPurchaseVerifier>(accessPoint_)),
      rewardsManager_(std::make_shared<::Calmorren::Purchasing::RewardsManager>(accessPoint_, loggerFactory)) {}

}  // namespace Calmorren::Purchasing
