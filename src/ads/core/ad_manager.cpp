#include "ads/core/ad_manager.h"

#include "engine/prefs/player_prefs.h"
#include "engine/runtime/log.h"
#include "foundation/command_line.h"
#include "foundation/logger_factory.h"

namespace ads {

AdManager::AdManager(std::shared_ptr<IProxy> proxy, std::shared_ptr<IAdManager> showStandIn,
                     ProviderStartUp providerStartUp)
    : proxy_(std::move(proxy)),
      showStandIn_(std::move(showStandIn)),
      providerStartUp_(std::move(providerStartUp)),
      // No provider yet: the mediation's name is empty.
      analyticsHelper_([] { return std::string(); }, proxy_->Analytics()),
      configManager_(*proxy_),
      standInWillBeShown_(showStandIn_->AdWillBeShown().Subscribe([this](const AdWillBeShownEventArgs& args) {
        adWillBeShown_.Raise(args);
        rewardedVideoWillBeShown_.Raise(args);
      })),
      standInWasShown_(showStandIn_->AdWasShown().Subscribe([this](const AdWasShownEventArgs& args) {
        adWasShown_.Raise(args);
        rewardedVideoWasShown_.Raise(args);
      })) {}

AdManager::~AdManager() { *alive_ = false; }

engine::Task<bool> AdManager::Init() {
  if (initTcs_) return initTcs_->GetTask();
  Calmorren::Logging::Log::Info(std::string("[KVRSDK][Ads] Init ") + kVersion);
  const auto adlogs = Calmorren::CommandLine::CommandLine::Get("adlogs");
  if (adlogs && !adlogs->empty()) SetDebugLogsEnabled(true);
  initTcs_.emplace();
  configManager_.Init();
  coroutineHelper_.Init();
  StartProviders().Forget();
  return initTcs_->GetTask();
}

engine::Task<> AdManager::StartProviders() {
  const std::weak_ptr<bool> alive = alive_;
  const auto completion = *initTcs_;
  try {
    co_await providerStartUp_(*this);
    if (alive.expired()) co_return;
    initializeCompleted_.Raise();
    initialized_ = true;
    completion.TrySetResult(true);
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
    completion.TrySetException(std::current_exception());
  }
}

AdShowResult AdManager::ShowRewardedVideo(const RewardedVideoPlacement& placement) {
  return showStandIn_->ShowRewardedVideo(placement);
}

AdShowResult AdManager::ShowInterstitial(const InterstitialPlacement& placement) {
  return showStandIn_->ShowInterstitial(placement);
}

bool AdManager::DebugLogsEnabled() const { return engine::PlayerPrefs::GetInt(kDebugLogsPlayerPrefsKey, 0) == 1; }

void AdManager::SetDebugLogsEnabled(bool enabled) {
  engine::PlayerPrefs::SetInt(kDebugLogsPlayerPrefsKey, enabled ? 1 : 0);
}

}  // namespace ads
