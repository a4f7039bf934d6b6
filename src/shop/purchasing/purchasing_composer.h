#pragma once

#include <memory>

#include "foundation/lifecycle/host_composer.h"
#include "foundation/logger_factory.h"
#include "foundation/persistent_data_source.h"
#include "shop/purchasing/live_ops_purchase_verifier.h"
#include "shop/purchasing/non_consumable_restorer.h"
#include "shop/purchasing/purchasing_access_point.h"
#include "shop/purchasing/rewards_manager.h"

namespace Calmorren::Purchasing {

// The SDK host's purchasing: the access point over the live-ops facade's
// module, the purchase and non-consumables records, the restorer, the
// verifier and the rewards manager. Initialize starts the rewards
// manager's start-up without waiting (it waits for the live-ops init).
// The store and the purchase flow join these once they exist.
class PurchasingComposer final : public Host::Builder::IHostComposer {
 public:
  PurchasingComposer(Logging::ILoggerFactory& loggerFactory, PurchasingAccessPoint::ModuleSource liveOpsModule);

  void Initialize() override { rewardsManager_->Initialize().Forget(); }

  [[nodiscard]] const std::shared_ptr<::Calmorren::Purchasing::RewardsManager>& RewardsManager() const {
    return rewardsManager_;
  }
  [[nodiscard]] const std::shared_ptr<IPurchasingAccessPoint>& AccessPoint() const { return accessPoint_; }
  [[nodiscard]] const std::shared_ptr<INonConsumableRestorer>& Restorer() const { return restorer_; }
  [[nodiscard]] const std::shared_ptr<IPurchaseVerifier>& Verifier() const { return verifier_; }

 private:
  std::shared_ptr<Data::PersistentDataSource<PurchasingData>> purchasingData_;
  std::shared_ptr<Data::PersistentDataSource<NonConsumablesData>> nonConsumablesData_;
  std::shared_ptr<IPurchasingAccessPoint> accessPoint_;
  std::shared_ptr<INonConsumableRestorer> restorer_;
  std::shared_ptr<IPurchaseVerifier> verifier_;
  std::shared_ptr<::Calmorren::Purchasing::RewardsManager> rewardsManager_;
};

}  // namespace Calmorren::Purchasing
