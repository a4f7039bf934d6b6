#include "analytics/telemetry/host/host_telemetry_helpers.h"

namespace Calmorren::Telemetry {

HostTelemetryAdsHelper::HostTelemetryAdsHelper(std::shared_ptr<ads::IAdManager> adManager)
    : _adManager(std::move(adManager)),
      wasShown_(_adManager->AdWasShown().Subscribe([this](const ads::AdWasShownEventArgs&) { adWasShown_.Raise(); })),
      willBeShown_(_adManager->AdWillBeShown().Subscribe(
          [this](const ads::AdWillBeShownEventArgs&) { adWillBeShown_.Raise(); })) {}

HostTelemetryLifecycleHelper::HostTelemetryLifecycleHelper(
    std::shared_ptr<AppLifecycle::ILifecycleEvents> lifecycleEvents)
    : _lifecycleEvents(std::move(lifecycleEvents)),
      focused_(
          _lifecycleEvents->ApplicationFocusEvent().Subscribe([this](bool focus) { applicationFocus_.Raise(focus); })),
      paused_(
          _lifecycleEvents->ApplicationPauseEvent().Subscribe([this](bool pause) { applicationPause_.Raise(pause); })),
      updated_(_lifecycleEvents->UpdateEvent().Subscribe([this](float deltaTime) { update_.Raise(deltaTime); })) {}

HostTelemetryStartupProvider::HostTelemetryStartupProvider(
    const AppInfo::IAppInfoProvider& appInfoProvider,
    std::shared_ptr<AppInfo::IStartupTimeProvider> startupTimeProvider)
    : firstStartup_(appInfoProvider.FirstStartup()), _startupTimeProvider(std::move(startupTimeProvider)) {}

}  // namespace Calmorren::Telemetry
