#include "liveops/host/live_ops_composer.h"

#include "liveops/creatives/undisplayed_creatives_tracker.h"
#include "liveops/events/events_module.h"
#include "liveops/events/open_chest_module.h"
#include "liveops/lasting/lasting_creative_module.h"
#include "liveops/piggy/piggy_bank_creative_module.h"
#include "liveops/sequential/sequential_offers_installers.h"
#include "liveops/shop/shop_module.h"

namespace Calmorren::LiveOps {

LiveOpsComposer::LiveOpsComposer(const Needs& needs)
    : appInfoProvider_(needs.appInfoProvider),
      processDelegate_(std::make_shared<LiveOpsProcessDelegate>(needs.loggerFactory)) {
  const HostLiveOpsProxy proxy{static_cast<std::int32_t>(appInfoProvider_->Environment()),
                               appInfoProvider_->AppId().value_or("")};
  LiveOpsOptions options;
  options.config.UseServer(needs.serverUrl);
  options.processDelegate = processDelegate_;
  options.translate = needs.translate;
  // Positions first: they are stamped before any creative is built.
  options.installers = {std::make_shared<SequentialOffersCurrentPositionsTrackerInstaller>(),
                        std::make_shared<SequentialOfferCurrentPositionResponseDistributorInstaller>(),
                        std::make_shared<EventsModuleInstaller>(), std::make_shared<OpenChestModuleInstaller>(),
                        std::make_shared<ShopModuleInstaller>()};
  // The creatives' delivery and any module the host adds come after the game's own.
  options.installers.insert(options.installers.end(), needs.installers.begin(), needs.installers.end());
  // Lasting creatives build on the creatives' delivery; without it they are not installed.
  options.installers.push_back(std::make_shared<LastingCreativeModuleInstaller>());
  options.installers.push_back(std::make_shared<PiggyBankCreativeModuleInstaller>());
  liveOps_ = std::make_shared<::Calmorren::LiveOps::LiveOps>(appInfoProvider_->InstallId(), proxy, std::move(options));
  if (!needs.creativesMayShow || !liveOps_->Locator().Has<ICreativeModule>()) return;
  presenter_ = std::make_unique<CreativePopupPresenter>(
      liveOps_->Locator().GetService<ICreativeModule>(), liveOps_->Locator().GetService<ILastingCreativeModule>(),
      liveOps_->Locator().GetService<IPiggyBankCreativeModule>(), needs.creativesMayShow);
}

void LiveOpsComposer::Initialize() {
  if (presenter_) presenter_->Start();
  InitializeAsync().Forget();
  // The init token is busy now, so the tracker waits for the reply.
  if (liveOps_->Locator().Has<UndisplayedCreativesTracker>())
    liveOps_->Locator().GetService<UndisplayedCreativesTracker>()->TrackUndisplayedCreatives();
}

}  // namespace Calmorren::LiveOps
