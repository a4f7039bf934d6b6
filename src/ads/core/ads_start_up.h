#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ads/core/ad_manager.h"
#include "ads/core/request_throttler.h"

namespace ads {

// The provider start-up of the running game. On the first run after install
// it waits for the fetched remote configuration, at most
// kMediationInitMaxDelay seconds of foreground (scaled) time. It then makes
// the primary provider through the manager's factory and the network
// adapters, initialises them one after another (an adapter whose start
// fails is logged and left uninitialised), sends
// "Ad_Manager_Initialized", and builds a slot loader for every slot of the
// configuration present then, each child chained to its parent, every
// loader of a format sharing one memory throttle whose threshold follows
// the remote configuration. A new play session resets the limits of the
// top-level slots. Before the providers start, the lifetime counts of the
// impression events are set to the manager's own. Of the providers beside
// the primary one, the fake provider's units lead the ranking when fake ads
// are on, and the house provider's slot "calmorren_interstitial" is the
// last top-level interstitial slot.
struct StartUpProviders {
  // Each may be empty, or make null: the run has no such provider.
  // The post-bid and network adapters, in the order they start; a unit's
  // mediation finds its adapter among them.
  std::function<std::vector<std::shared_ptr<AdProvider>>()> createNetworkAdapters{};
  // Given the manager whose shows the fake screen names.
  std::function<std::shared_ptr<FakeAdProvider>(IAdManager&)> createFakeAdProvider{};
  std::function<std::shared_ptr<AdProvider>()> createCalmorrenAdProvider{};
};
AdManager::ProviderStartUp MakeAdsStartUp(RequestThrottler::MemorySampler usedMemoryBytes = SystemUsedMemory,
                                          StartUpProviders providers = {});

}  // namespace ads
