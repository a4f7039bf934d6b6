/*
 * Brings the ads service up once, then routes requests, shows and unit lookups to the parts it
 * owns. Init wires the pause, configuration and full-screen ad events, then launches the provider
 * start-up and returns its task at once. The flag that opens requests and shows is set after that
 * start-up completes, and the delayed first request of each format is scheduled next. Requests
 * load the top-level slots, while a child slot loads when its parent has loaded. Shows go to
 * showFlow_, which calls back here for providers' ads, statistics and events.
 */
#include "ads/core/ad_manager.h"

#include <fmt/format.h>

#include "ads/host/package_version.h"
#include "ads/providers/i_ad_unit.h"
#include "engine/async/awaitables.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/command_line.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

using Calmorren::Logging::Log;

}  // namespace

// Members initialise in declaration order, so proxy_, seams_ and configManager_ are ready for the
// parts built from them. The proxy is dereferenced here and must not be null. The analytics helper
// gets a callback rather than a name, since adProvider_ stays empty until SetProviders.
AdManager::AdManager(std::shared_ptr<IProxy> proxy, Seams seams)
    : proxy_(std::move(proxy)),
      seams_(std::move(seams)),
      analyticsHelper_([this] { return adProvider_ ? adProvider_->Name() : std::string(); }, proxy_->Analytics()),
      configManager_(*proxy_),
      adProviderFactory_(std::make_shared<DefaultAdProviderFactory>(*this, seams_.makeMaxProvider)),
      interstitialController_(std::make_shared<DefaultInterstitialController>(configManager_)),
      bannerController_(std::make_shared<DefaultBannerController>(configManager_)),
      adBlocker_(std::make_shared<DefaultAdBlocker>(*this, proxy_->Analytics())) {}

AdManager::~AdManager() { startUpCancellation_.Cancel(); }

engine::Task<bool> AdManager::Init() {
  // A repeated call, even during start-up or after it has failed, gets the same task and adds no
  // second set of subscriptions.
  if (initTcs_) return initTcs_->GetTask();
  Log::Info(std::string("[KVRSDK][Ads] Init ") + PackageVersion::Version);
  const auto adlogs = Calmorren::CommandLine::CommandLine::Get("adlogs");
  // Needs a non-empty value, while adoverlay only has to be present. The setting goes to the
  // player preferences, and a run without the argument leaves the stored value as it is.
  if (adlogs && !adlogs->empty()) SetDebugLogsEnabled(true);
  if (seams_.createDebugOverlay && Calmorren::CommandLine::CommandLine::Get("adoverlay"))
    seams_.createDebugOverlay(*this);
  // Must exist before StartProviders, which dereferences it on entry. A nested Init call from the
  // steps below also finds it.
  initTcs_.emplace();
  interstitialController_->Init();
  // Started already by the default controller; another may not.
  configManager_.Init();
  coroutineHelper_.Init();
  applicationPaused_ =
      proxy_->ApplicationPaused().Subscribe([this](bool paused, float) { OnApplicationPause(paused); });
  // After the pacing manager's own subscription: the configuration is
  // replaced first, then read here.
  configSettingsUpdated_ = proxy_->RemoteConfig().Updated().Subscribe([this] {
    LoadRemoteConfigSettings();
    if (seams_.resetPublisherSignals) seams_.resetPublisherSignals(*this);
  });
  // AdShowFlow raises the first event before it opens the screen and the second from Finish, which
  // also runs when the screen could not open, so the audio comes back then too.
  audioStop_ = adWillBeShown_.Subscribe([this](const AdWillBeShownEventArgs&) { StopAudioOutput(); });
  audioRestart_ = adWasShown_.Subscribe([this](const AdWasShownEventArgs&) {
    StopAudioOutput();
    if (seams_.startAudioOutput) seams_.startAudioOutput();
  });
  // The subscription above covers later updates only, so the delays are read once here, before the
  // start-up can schedule the first requests.
  LoadRemoteConfigSettings();
  StartProviders().Forget();
  return initTcs_->GetTask();
}

// With an empty providerStartUp seam this runs straight on, and Init's task completes with true
// although no provider was set.
engine::Task<> AdManager::StartProviders() {
  // Token and completion are copied into the coroutine's frame because the manager may be
  // destroyed during the await. After it, nothing may touch a member until the token has been
  // tested; the catch block uses only the copy.
  const engine::CancellationToken cancelled = startUpCancellation_.Token();
  const auto completion = *initTcs_;
  try {
    if (seams_.providerStartUp) co_await seams_.providerStartUp(*this);
    if (cancelled.IsCancellationRequested()) co_return;
    // Handlers run while Initialized() is still false, so a request made from one is refused. The
    // initial requests come after the flag for the same reason.
    initializeCompleted_.Raise();
    initialized_ = true;
    StartInitialRequest(AdFormat::Interstitial);
    StartInitialRequest(AdFormat::Rewarded);
    banner_.StartUpFinished();
    completion.TrySetResult(true);
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
    // Also reached by an exception from a step after the await; initialized_ then keeps the value
    // it had reached.
    completion.TrySetException(std::current_exception());
  }
}

void AdManager::StopAudioOutput() const {
  if (seams_.stopAudioOutput) seams_.stopAudioOutput();
}

void AdManager::LoadRemoteConfigSettings() {
  // The waits in InitialRequest poll these fields, so a new value counts until that format's first
  // request has gone out.
  interstitialRequestAt_ = Config().InterstitialPrefetchDelay;
  rewardedRequestAt_ = Config().RewardedVideoPrefetchDelay;
}

void AdManager::StartInitialRequest(AdFormat format) {
  coroutineHelper_.StartCoroutine(
      [this, format](engine::CancellationToken token) { return InitialRequest(this, format, std::move(token)); });
}

// A coroutine copies its parameters into its frame, so they stay valid after the lambda in
// StartInitialRequest has returned. The manager is a plain pointer and must outlive the wait,
// which the token can end.
engine::Task<> AdManager::InitialRequest(AdManager* manager, AdFormat format, engine::CancellationToken token) {
  const bool interstitial = format == AdFormat::Interstitial;
  const auto requestAt = [manager, interstitial] {
    return interstitial ? manager->interstitialRequestAt_ : manager->rewardedRequestAt_;
  };
  Log::Info(fmt::format("[KVRSDK][Ads] Initial delay before {} request {} seconds",
                        interstitial ? "interstitial" : "rewarded video", requestAt()));
  // Real time, tested each frame: a remote update moves the target.
  const double start = engine::PlayerLoop::Current().time().unscaled_time();
  // With start at 100 and a delay of 10, the request goes out on the first frame at 110 or later.
  // If an update at 107 lowers the delay to 5, the next test passes, as 7 is at least 5.
  co_await engine::WaitUntil(
      [&] { return engine::PlayerLoop::Current().time().unscaled_time() - start >= requestAt(); }, token);
  if (interstitial)
    manager->RequestInterstitial();
  else
    manager->RequestRewardedVideo();
}

void AdManager::OnApplicationPause(bool paused) {
  if (!paused) CheckIfAdsExpired();
}

void AdManager::CheckIfAdsExpired() {
  // Without a primary provider nothing is checked, the fake provider's ads included.
  if (!adProvider_) return;
  for (auto* loaders : {&interstitial_.topLevel, &rewarded_.topLevel}) {
    for (const auto& loader : *loaders) {
      // A copy: an expiry may reload the slot.
      const auto units = loader->AdSlotLayout().AdUnits();
      for (const auto& unit : units) unit->CheckIfExpired();
    }
  }
  if (fakeAdProvider_) fakeAdProvider_->CheckIfAdsExpired();
}

IAdUnitSelector::AdUnitList AdManager::SelectAdUnits(AdFormat format) const {
  return initialized_ ? Selector(format)->Select(nullptr) : IAdUnitSelector::AdUnitList{};
}

void AdManager::RequestInterstitial() { Request(AdFormat::Interstitial, "RequestInterstitial"); }

void AdManager::RequestRewardedVideo() { Request(AdFormat::Rewarded, "RequestRewardedVideo"); }

void AdManager::Request(AdFormat format, const char* operation) {
  // A refused request is not queued; the initial requests scheduled after start-up take its place.
  if (!initialized_) {
    Log::Warning(std::string("[KVRSDK][Ads] ") + operation + " was called before initialization completed");
    return;
  }
  // A copy: a load may add nothing, but a handler may reach the lists.
  const auto loaders = Loaders(format).topLevel;
  for (const auto& loader : loaders) loader->Load();
}

void AdManager::AddSlotLoader(AdFormat format, std::shared_ptr<IAdSlotLoader> loader, IAdSlotLoader* parent) {
  auto& loaders = Loaders(format);
  if (parent == nullptr) {
    loaders.topLevel.push_back(loader);
  } else {
    // The raw child pointer stays valid because loaders.all keeps the loader, and childSlots_,
    // declared later, is destroyed before the lists.
    childSlots_.push_back(parent->OnLoaded().Subscribe([child = loader.get()](const AdInfo& parentAd) {
      // Revenue per impression, the floor per thousand.
      const float cpm = static_cast<float>(parentAd.Revenue) * 1000;
      // A parent ad with a revenue of 0.0025 gives a base floor of 2.5. Floors and request limit
      // are set before Load so that this load works with them.
      for (const auto& unit : child->AdSlotLayout().AdUnits())
        if (auto* floor = unit->CpmFloorProvider()) floor->SetBaseCpmFloor(cpm);
      child->ResetRequestLimit();
      child->Load();
    }));
  }
  loaders.all.push_back(std::move(loader));
}

// PrimaryProvider and ProviderNamed hand out non-owning pointers, so none should be kept across
// this call.
void AdManager::SetProviders(std::shared_ptr<AdProvider> primary, std::vector<std::shared_ptr<AdProvider>> networks) {
  adProvider_ = std::move(primary);
  networkProviders_ = std::move(networks);
}

AdProvider* AdManager::ProviderNamed(const std::string& mediation) const {
  // The first match wins: an adapter takes precedence over a primary provider of the same name,
  // and null entries are skipped.
  for (const auto& provider : networkProviders_)
    if (provider && provider->Name() == mediation) return provider.get();
  if (adProvider_ && adProvider_->Name() == mediation) return adProvider_.get();
  return nullptr;
}

std::shared_ptr<IAdUnit> AdManager::GetInterstitialAdUnit(const std::string& mediation, const std::string& adUnitId,
                                                          const std::string& tag,
                                                          std::shared_ptr<IAdUnitSettings> settings) {
  // An unknown mediation is an expected outcome, logged and answered with null, so callers must
  // test the result.
  if (AdProvider* provider = ProviderNamed(mediation))
    return provider->GetInterstitialAdUnit(adUnitId, tag, std::move(settings));
  Log::Warning("[KVRSDK][Ads] Unsupported mediation \"" + mediation + "\" for interstitial ad unit \"" + adUnitId +
               "\"");
  return nullptr;
}

std::shared_ptr<IAdUnit> AdManager::GetRewardedAdUnit(const std::string& mediation, const std::string& adUnitId,
                                                      const std::string& tag,
                                                      std::shared_ptr<IAdUnitSettings> settings) {
  if (AdProvider* provider = ProviderNamed(mediation))
    return provider->GetRewardedVideoAdUnit(adUnitId, tag, std::move(settings));
  Log::Warning("[KVRSDK][Ads] Unsupported mediation \"" + mediation + "\" for rewarded ad unit \"" + adUnitId + "\"");
  return nullptr;
}

void AdManager::SetPublisherSignals() {
  if (seams_.setPublisherSignals) seams_.setPublisherSignals(*this);
}

// Before start-up has ended the flow shows nothing and says why.
AdShowResult AdManager::ShowRewardedVideo(const RewardedVideoPlacement& placement) {
  return showFlow_.Show(AdFormat::Rewarded, placement.Name);
}

AdShowResult AdManager::ShowInterstitial(const InterstitialPlacement& placement) {
  return showFlow_.Show(AdFormat::Interstitial, placement.Name);
}

// A null overrideAdUnit falls back to the ranked candidates.
AdShowResult AdManager::ShowRewardedVideo(const RewardedVideoPlacement& placement,
                                          std::shared_ptr<IAdUnit> overrideAdUnit) {
  return showFlow_.Show(AdFormat::Rewarded, placement.Name, std::move(overrideAdUnit));
}

AdShowResult AdManager::ShowInterstitial(const InterstitialPlacement& placement,
                                         std::shared_ptr<IAdUnit> overrideAdUnit) {
  return showFlow_.Show(AdFormat::Interstitial, placement.Name, std::move(overrideAdUnit));
}

std::shared_ptr<IDelayedAdWrapper> AdManager::TryGetDelayedInterstitialWrapper(const std::string& placement) {
  return showFlow_.Prepare(AdFormat::Interstitial, placement);
}

std::shared_ptr<IDelayedAdWrapper> AdManager::TryGetDelayedRewardedWrapper(const std::string& placement) {
  return showFlow_.Prepare(AdFormat::Rewarded, placement);
}

// Only a stored 1 means on; a missing key reads as 0.
bool AdManager::DebugLogsEnabled() const { return engine::PlayerPrefs::GetInt(kDebugLogsPlayerPrefsKey, 0) == 1; }

void AdManager::SetDebugLogsEnabled(bool enabled) {
  engine::PlayerPrefs::SetInt(kDebugLogsPlayerPrefsKey, enabled ? 1 : 0);
}

void AdManager::ShowMediationDebugger() {
  if (adProvider_) adProvider_->ShowMediationDebugger();
}

void AdManager::ShowDebugScreen() {
  // An empty seam is reported here, unlike the audio and signal ones, which are skipped silently.
  if (seams_.showDebugScreen)
    seams_.showDebugScreen(*this);
  else
    Log::Error("[KVRSDK][Ads] Failed to show debug screen. This build has none.");
}

}  // namespace ads
