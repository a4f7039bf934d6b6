#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/i_app_info_provider.h"
#include "foundation/lifecycle/host_composer.h"
#include "foundation/logger_factory.h"
#include "liveops/core/live_ops.h"
#include "liveops/core/live_ops_process_delegate.h"
#include "liveops/host/creative_popup_presenter.h"

namespace Calmorren::LiveOps {

// Builds the live-ops facade with its modules (sequential-offer positions,
// events, open chests, shop, then the host's installers, then lasting
// creatives and the piggy bank)
// from the app's identity (environment, app id,
// install id) right after the app-info composer, and the host's process
// delegate, whose providers the provider composers set, and
// the presenter that shows received creatives while the host allows. Initialize starts Init
// without a trigger and never waits for the server: offline, the init
// request retries quietly on its capped back-off while the game plays.
class LiveOpsComposer final : public Host::Builder::IHostComposer {
 public:
  struct Needs {
    std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider;
    Logging::ILoggerFactory& loggerFactory;
    // The server named at launch, for every environment; none: offline.
    std::optional<std::string> serverUrl;
    // Modules installed after events, open chests and the shop.
    std::vector<std::shared_ptr<IInstaller>> installers;
    // When received creatives may pop up (the lobby is showing); empty:
    // none is shown.
    std::function<bool()> creativesMayShow;
    // The localisation package's lookup the facade translates popups with.
    LiveOpsLocalizationProxyProcessDelegate::Translate translate;
  };

  explicit LiveOpsComposer(const Needs& needs);

  // Once init runs, the creatives an earlier run never showed are reported
  // after its reply.
  void Initialize() override;
  engine::Task<> InitializeAsync() { return liveOps_->Init(); }
  [[nodiscard]] const std::shared_ptr<::Calmorren::LiveOps::LiveOps>& LiveOps() const { return liveOps_; }
  [[nodiscard]] std::shared_ptr<ILiveOpsProcessDelegateSetup> LiveOpsProcessDelegateSetup() const {
    return processDelegate_;
  }

 private:
  std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider_;
  std::shared_ptr<LiveOpsProcessDelegate> processDelegate_;
  std::shared_ptr<::Calmorren::LiveOps::LiveOps> liveOps_;
  std::unique_ptr<CreativePopupPresenter> presenter_;
};

}  // namespace Calmorren::LiveOps
