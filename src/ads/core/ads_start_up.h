#pragma once

#include "ads/core/ad_manager.h"
#include "ads/core/request_throttler.h"

namespace ads {

// The provider start-up of the running game. On the first run after install
// it waits for the fetched remote configuration, at most
// kMediationInitMaxDelay seconds of foreground (scaled) time. It then makes
// the primary provider through the manager's factory, initialises it, sends
// "Ad_Manager_Initialized", and builds a slot loader for every slot of the
// configuration present then, each child chained to its parent, every
// loader of a format sharing one memory throttle whose threshold follows
// the remote configuration. A new play session resets the limits of the
// top-level slots.
AdManager::ProviderStartUp MakeAdsStartUp(RequestThrottler::MemorySampler usedMemoryBytes = SystemUsedMemory);

}  // namespace ads
