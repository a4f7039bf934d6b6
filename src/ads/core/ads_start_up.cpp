#include "ads/core/ads_start_up.h"

#include <chrono>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "ads/core/fake_ad_unit_selector.h"
#include "ads/providers/ad_slot_layout.h"
#include "engine/async/awaitables.h"
#include "engine/runtime/player_loop.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

using Calmorren::Logging::Log;

// What one start-up keeps for the rest of the run. It goes with the
// manager, ending a start-up still waiting: a wait the frame loop dropped
// unresumed would keep its coroutines for ever.
struct StartUpState {
  StartUpState() = default;
  StartUpState(const StartUpState&) = delete;
  StartUpState& operator=(const StartUpState&) = delete;
  ~StartUpState() { teardown.Cancel(); }

  engine::CancellationTokenSource teardown;
  StartUpProviders create;
  std::shared_ptr<FakeAdProvider> fakeAdProvider;
  std::shared_ptr<AdProvider> calmorrenAdProvider;
  std::shared_ptr<RequestThrottler> interstitialThrottler;
  std::shared_ptr<RequestThrottler> rewardedThrottler;
  std::vector<std::shared_ptr<IAdSlotLoader>> topLevel;
  engine::Subscription sessionStarted;
  engine::Subscription configUpdated;
};

void LoadThresholds(const AdsConfig& config, StartUpState& state) {
  state.interstitialThrottler->SetThreshold(config.InterstitialRequestThrottlingThreshold);
  state.rewardedThrottler->SetThreshold(config.RewardedVideoRequestThrottlingThreshold);
}

// Completes when `task` ends, whether it succeeds or fails.
engine::Task<> Ended(engine::Task<> task) {
  try {
    co_await task;
  } catch (const std::exception&) {
    // A failed fetch ends the wait as well.
  }
}

// Whichever ends first: the fetched configuration applied (or failed), or
// `seconds` of scaled time. One frame-loop wait: one the loop drops at its
// end takes the waiting coroutines with it.
engine::Task<> AwaitFetchOrForegroundDelay(IProxy& proxy, float seconds, engine::CancellationToken token) {
  const engine::Task<> fetch = Ended(proxy.RemoteConfig().FetchingTask());
  const auto& time = engine::PlayerLoop::Current().time();
  const double until = time.time() + seconds;
  co_await engine::WaitUntil([&] { return fetch.IsCompleted() || time.time() >= until; }, std::move(token));
}

void InitSlotLoaders(AdManager& manager, AdFormat format, const AdSlotsConfig& config,
                     const std::shared_ptr<RequestThrottler>& throttler, StartUpState& state) {
  const bool interstitial = format == AdFormat::Interstitial;
  Log::Info(interstitial ? "[KVRSDK][Ads] Using server controlled interstitial adslot layout"
                         : "[KVRSDK][Ads] Using server controlled rewarded video adslot layout");
  Calmorren::Validation::ValidationResult validation;
  config.Validate(validation);
  if (const auto* errors = validation.Errors(); errors != nullptr && !errors->empty()) {
    std::string error = errors->front();
    for (auto at = error.find("AdSlotsConfig: "); at != std::string::npos; at = error.find("AdSlotsConfig: "))
      error.erase(at, 15);
    Log::Warning("[KVRSDK][Ads] Incorrect configuration. " + error);
  }
  if (!config.AdSlots) return;
  // Every loader first: a child may come before its parent.
  std::map<std::string, std::shared_ptr<AdSlotLoader>> byName;
  for (const auto& [name, slot] : *config.AdSlots) {
    auto loader = std::make_shared<AdSlotLoader>(manager, name, interstitial ? "int" : "rv",
                                                 std::make_shared<CustomAdSlotLayout>(manager, name, format));
    loader->SetRequestThrottler(throttler);
    byName.emplace(name, std::move(loader));
  }
  for (const auto& [name, slot] : *config.AdSlots) {
    const auto& loader = byName.at(name);
    if (!slot.Parent || slot.Parent->empty()) {
      state.topLevel.push_back(loader);
      manager.AddSlotLoader(format, loader);
    } else if (const auto parent = byName.find(*slot.Parent); parent != byName.end()) {
      manager.AddSlotLoader(format, loader, parent->second.get());
    } else {
      Log::Warning(
          fmt::format("[KVRSDK][Ads] Failed to find parent adslot \"{}\" for adslot \"{}\"", *slot.Parent, name));
    }
  }
}

// The house slot comes last among the top-level interstitial slots.
void InitCalmorrenInterstitialAdLoader(AdManager& manager, StartUpState& state) {
  if (!state.calmorrenAdProvider || !state.calmorrenAdProvider->InterstitialAdSlot) return;
  auto loader = std::make_shared<AdSlotLoader>(manager, "calmorren_interstitial", "int",
                                               state.calmorrenAdProvider->InterstitialAdSlot);
  loader->SetRequestThrottler(state.interstitialThrottler);
  state.topLevel.push_back(loader);
  manager.AddSlotLoader(AdFormat::Interstitial, std::move(loader));
}

void InitAdLoaders(AdManager& manager, StartUpState& state) {
  const AdsConfig& config = manager.Config();
  if (config.InterstitialAdSlots)
    InitSlotLoaders(manager, AdFormat::Interstitial, *config.InterstitialAdSlots, state.interstitialThrottler, state);
  else
    Log::Info("[KVRSDK][Ads] No adslot layout for interstitials");
  if (config.RewardedAdSlots)
    InitSlotLoaders(manager, AdFormat::Rewarded, *config.RewardedAdSlots, state.rewardedThrottler, state);
  else
    Log::Info("[KVRSDK][Ads] No adslot layout for rewarded videos");
  InitCalmorrenInterstitialAdLoader(manager, state);
}

// The analytics' lifetime counts of the impression events start every run
// at the manager's own counts.
void MigrateAnalyticsMilestones(AdManager& manager) {
  Calmorren::Analytics::IEventCounter& counter = manager.Proxy().Analytics().EventCounter();
  const AdStats& stats = manager.Stats();
  counter.SetEventCount(AnalyticEvents::AdImpressionInterstitial, stats.InterstitialImpressionLifetimeCount());
  counter.SetEventCount(AnalyticEvents::AdImpressionRewarded, stats.RewardedImpressionLifetimeCount());
  counter.SetEventCount(AnalyticEvents::AdImpression, stats.ImpressionLifetimeCount());
}

void WrapSelectorsForFakeAds(AdManager& manager, const std::shared_ptr<FakeAdProvider>& fakeAdProvider) {
  manager.SetSelector(AdFormat::Interstitial, std::make_shared<FakeAdInterstitialAdUnitSelector>(
                                                  manager, fakeAdProvider, manager.Selector(AdFormat::Interstitial)));
  manager.SetSelector(AdFormat::Rewarded, std::make_shared<FakeAdRewardedVideoAdUnitSelector>(
                                              manager, fakeAdProvider, manager.Selector(AdFormat::Rewarded)));
}

// A network adapter whose plug-in is missing or failed ends its start
// here: the others start, and its units are never loaded.
engine::Task<> InitNetworkAdapter(AdProvider& adapter, AdManager& manager) {
  // The adapter goes with a manager torn down meanwhile.
  const std::string name = adapter.Name();
  try {
    co_await adapter.Init(manager);
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("[KVRSDK][Ads] Ad provider \"{}\" failed to initialize: {}", name, error.what()));
  }
}

std::shared_ptr<AdProvider> CreateIfAny(const std::function<std::shared_ptr<AdProvider>()>& create) {
  return create ? create() : nullptr;
}

// A provider whose start-up went on without its SDK gets the requests
// again once the SDK is ready: the units sent nothing before.
engine::Task<> RequestOnceReady(std::weak_ptr<AdProvider> provider, AdManager* manager,
                                engine::CancellationToken token) {
  co_await engine::WaitUntil(
      [provider] {
        const auto ready = provider.lock();
        return !ready || ready->Initialized();
      },
      token);
  if (provider.expired()) co_return;
  manager->RequestInterstitial();
  manager->RequestRewardedVideo();
}

// `state` lives until its teardown token is cancelled; the manager too.
engine::Task<> StartUp(StartUpState* state, AdManager& manager) {
  const engine::CancellationToken teardown = state->teardown.Token();
  IProxy& proxy = manager.Proxy();
  if (proxy.FirstStartup()) co_await AwaitFetchOrForegroundDelay(proxy, AdManager::kMediationInitMaxDelay, teardown);
  if (teardown.IsCancellationRequested()) co_return;
  // Held by the manager only: a provider that goes with it ends its Init.
  AdProvider* primary = nullptr;
  std::weak_ptr<AdProvider> provider;
  std::vector<AdProvider*> networkAdapters;
  {
    auto created = manager.AdProviderFactory().Create();
    primary = created.get();
    provider = created;
    auto adapters = state->create.createNetworkAdapters ? state->create.createNetworkAdapters()
                                                        : std::vector<std::shared_ptr<AdProvider>>{};
    for (const auto& adapter : adapters)
      if (adapter) networkAdapters.push_back(adapter.get());
    manager.SetProviders(std::move(created), std::move(adapters));
  }
  if (state->create.createFakeAdProvider) state->fakeAdProvider = state->create.createFakeAdProvider(manager);
  manager.SetFakeAdProvider(state->fakeAdProvider);
  state->calmorrenAdProvider = CreateIfAny(state->create.createCalmorrenAdProvider);
  MigrateAnalyticsMilestones(manager);
  const auto started = std::chrono::steady_clock::now();
  Log::Info("[KVRSDK][Ads] Waiting for ad provider to be initialized");
  // One after another: the primary, the network adapters, the house
  // provider last.
  co_await primary->Init(manager);
  if (teardown.IsCancellationRequested()) co_return;
  for (AdProvider* adapter : networkAdapters) {
    co_await InitNetworkAdapter(*adapter, manager);
    if (teardown.IsCancellationRequested()) co_return;
  }
  for (AdProvider* each : {static_cast<AdProvider*>(state->fakeAdProvider.get()), state->calmorrenAdProvider.get()}) {
    if (!each) continue;
    co_await each->Init(manager);
    if (teardown.IsCancellationRequested()) co_return;
  }
  AdPayload payload;
  payload.Add("time", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
  manager.LogEvent(AnalyticEvents::AdManagerInitialized, std::move(payload));
  Log::Info("[KVRSDK][Ads] Ad provider initalized");
  state->sessionStarted = proxy.SessionStarted().Subscribe([state] {
    for (const auto& loader : state->topLevel) loader->ResetRequestLimit();
  });
  InitAdLoaders(manager, *state);
  LoadThresholds(manager.Config(), *state);
  if (state->fakeAdProvider) WrapSelectorsForFakeAds(manager, state->fakeAdProvider);
  state->configUpdated =
      proxy.RemoteConfig().Updated().Subscribe([state, &manager] { LoadThresholds(manager.Config(), *state); });
  if (!primary->Initialized())
    manager.CoroutineHelper().StartCoroutine([provider, manager = &manager](engine::CancellationToken token) {
      return RequestOnceReady(provider, manager, std::move(token));
    });
}

}  // namespace

AdManager::ProviderStartUp MakeAdsStartUp(RequestThrottler::MemorySampler usedMemoryBytes, StartUpProviders providers) {
  auto state = std::make_shared<StartUpState>();
  state->create = std::move(providers);
  state->interstitialThrottler = std::make_shared<RequestThrottler>(usedMemoryBytes);
  state->rewardedThrottler = std::make_shared<RequestThrottler>(std::move(usedMemoryBytes));
  return [state](AdManager& manager) { return StartUp(state.get(), manager); };
}

}  // namespace ads
