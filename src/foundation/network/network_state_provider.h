#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/di/disposable.h"
#include "engine/di/entry_points.h"
#include "engine/net/network_reachability.h"
#include "engine/runtime/cancellation.h"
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
  // The poll's wait in progress is cancelled: it never resumes into a
  // destroyed provider.
  ~UnityNetworkStateProvider() override { stop_.Cancel(); }
  UnityNetworkStateProvider(const UnityNetworkStateProvider&) = delete;
  UnityNetworkStateProvider& operator=(const UnityNetworkStateProvider&) = delete;

  void Initialize() override;
  // Ends the poll at once.
  void Dispose() override;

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
  engine::CancellationTokenSource stop_;
};

}  // namespace Calmorren::Network
