#pragma once

#include "engine/di/container_builder.h"
#include "foundation/network/network_state_provider.h"

namespace foundation {

// Registers the foundation's application-wide services, all singletons:
// UnityEventsService (as IUnityEventsService), PlayerPrefsHost (as
// IPlayerPrefs), GameClockService, GameLengthService, RestartService and
// the network state provider probing by `network` (as
// Calmorren::Network::INetworkStateProvider). The events service, the
// preferences and the network provider are disposed with the scope; the
// network provider initialises before the events service.
//
// Needs nothing registered; needs a running PlayerLoop.
void RegisterFoundation(engine::di::ContainerBuilder& builder, Calmorren::Network::NetworkStateSettings network);

}  // namespace foundation
