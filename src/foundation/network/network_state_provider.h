#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/di/disposable.h"
#include "engine/di/entry_points.h"
#include "engine/net/network_reachability.h"
#include "engine/runtime/event.h"

namespace Calmorren::Network {

enum class NetworkState : std::int32_t { Unknown = 0, Connected = 1, NotConnected = 2 };

// Where the connectivity probe asks: a setting. On desktop it is the local
// backend's default address.
struct NetworkStateSettings {
  std::string probeUrl = "http://127.0.0.1:8787/ping";
  double probeTimeoutSeconds = 10.0;
};

class INetworkStateProvider : public engine::di::IInitializable, public engine::di::IDisposable {
 public:
  [[nodiscard]] virtual bool IsConnected() const = 0;
  virtual engine::Event<engine::NetworkReachability>& InternetReachabilityChanged() = 0;
  // True when one plain GET to the probe address succeeds.
  virtual engine::Task<bool> CheckInternetConnection() = 0;
};

// Polls the engine's reachability every 2 s of scaled game time (the first
// check inside Initialize) and reports changes.
class UnityNetworkStateProvider final : public INetworkStateProvider {
 public:
  explicit UnityNetworkStateProvider(NetworkStateSettings settings = {});

  void Initialize() override;
  // The loop ends once the wait in progress is over.
  void Dispose() override { isCheckingConnection = false; }

  [[nodiscard]] bool IsConnected() const override {
    return cachedInternetReachability != engine::NetworkReachability::NotReachable;
  }
  engine::Event<engine::NetworkReachability>& InternetReachabilityChanged() override { return reachabilityChanged_; }
  engine::Task<bool> CheckInternetConnection() override;

 private:
  engine::Task<> StartNetworkConnectionChecking();

  engine::Event<engine::NetworkReachability> reachabilityChanged_;
  double connectionCheckInterval = 2.0;
  bool isCheckingConnection = false;
  engine::NetworkReachability cachedInternetReachability = engine::NetworkReachability::NotReachable;
  NetworkStateSettings settings_;
};

}  // namespace Calmorren::Network
