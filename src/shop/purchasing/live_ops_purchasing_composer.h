#pragma once

#include <memory>

#include "foundation/lifecycle/host_composer.h"
#include "liveops/core/live_ops_process_delegate.h"
#include "shop/api/i_purchasing_manager.h"

namespace Calmorren::Purchasing {

// Hands the live-ops delegate a purchasing provider over the facade, so
// popups buy like the shop does. Built after the live-ops and purchasing
// composers.
class LiveOpsPurchasingComposer final : public Host::Builder::IHostComposer {
 public:
  LiveOpsPurchasingComposer(LiveOps::ILiveOpsProcessDelegateSetup& processDelegateSetup,
                            std::shared_ptr<Host::Purchasing::IPurchasingManager> purchasingManager);
};

}  // namespace Calmorren::Purchasing
