/*
 * Wraps the purchasing facade in a provider and installs it during construction; the facade must
 * be kept alive elsewhere, as the provider holds it weakly.
 */
#include "shop/purchasing/live_ops_purchasing_composer.h"

#include "shop/purchasing/live_ops_purchasing_provider.h"

namespace Calmorren::Purchasing {

LiveOpsPurchasingComposer::LiveOpsPurchasingComposer(
    LiveOps::ILiveOpsProcessDelegateSetup& processDelegateSetup,
    std::shared_ptr<Host::Purchasing::IPurchasingManager> purchasingManager) {
  processDelegateSetup.SetPurchasingProvider(std::make_shared<LiveOpsPurchasingProvider>(std::move(purchasingManager)));
}

}  // namespace Calmorren::Purchasing
