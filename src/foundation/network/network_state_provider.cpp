/*
 * Runs one polling coroutine that caches the engine's reachability and raises an event when it
 * changes, while IsConnected answers from that cache. The internet probe is a separate request
 * made on demand and does not touch the cache.
 */
#include "foundation/network/network_state_provider.h"

#include "engine/async/periodic_delay.h"
#include "engine/net/web_request.h"

namespace Calmorren::Network {

UnityNetworkStateProvider::UnityNetworkStateProvider(NetworkStateSettings settings) : settings_(std::move(settings)) {}

void UnityNetworkStateProvider::Initialize() { StartNetworkConnectionChecking().Forget(); }

void UnityNetworkStateProvider::Dispose() {
  isCheckingConnection = false;
  stop_.Cancel();
}

engine::Task<> UnityNetworkStateProvider::StartNetworkConnectionChecking() {
  isCheckingConnection = true;
  // One delay for every turn: a poll that finds nothing changed allocates nothing.
  engine::PeriodicDelay interval(connectionCheckInterval, stop_.Token());
  while (true) {
    const engine::NetworkReachability current = engine::Network::InternetReachability();
    // The cache starts as NotReachable, so a first poll without a network raises nothing. It is
    // updated before the event, so a handler that calls IsConnected sees the new state.
    if (current != cachedInternetReachability) {
      cachedInternetReachability = current;
      reachabilityChanged_.Raise(current);
    }
    // A cancelled wait ends the coroutine without touching the provider.
    co_await interval.Next();
    if (!isCheckingConnection) co_return;
  }
}

engine::Task<bool> UnityNetworkStateProvider::CheckInternetConnection() {
  engine::WebRequest request(settings_.probeUrl);
  // Only the outcome of the request matters, so the response body is not kept.
  request.SetDownloadHandlerEnabled(false);
  request.SetTimeoutSeconds(settings_.probeTimeoutSeconds);
  co_await request.SendWebRequest();
  // Every result other than Success, whatever its cause, gives false.
  co_return request.result() == engine::WebRequestResult::Success;
}

}  // namespace Calmorren::Network
