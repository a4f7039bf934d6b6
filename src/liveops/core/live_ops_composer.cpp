/*
 * Builds the live-ops facade from the host's needs and hands it the same process delegate that the
 * composer keeps.
 */
#include "liveops/core/live_ops_composer.h"

namespace Calmorren::LiveOps {

LiveOpsComposer::LiveOpsComposer(const Needs& needs)
    : appInfoProvider_(needs.appInfoProvider),
      processDelegate_(std::make_shared<LiveOpsProcessDelegate>(needs.loggerFactory)) {
  const HostLiveOpsProxy proxy{static_cast<std::int32_t>(appInfoProvider_->Environment()),
                               appInfoProvider_->AppId().value_or("")};
  LiveOpsOptions options;
  // The host passes a single optional address, so each environment gets it and the choice of
  // environment cannot change the server.
  options.config.UseServer(needs.serverUrl);
  options.processDelegate = processDelegate_;
  options.installers = needs.installers;
  liveOps_ = std::make_shared<::Calmorren::LiveOps::LiveOps>(appInfoProvider_->InstallId(), proxy, std::move(options));
}

}  // namespace Calmorren::LiveOps
