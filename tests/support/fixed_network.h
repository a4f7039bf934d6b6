/*
 * Answers both connectivity queries from one flag, read at the moment of the call.
 */
#pragma once

#include "foundation/network/network_state_provider.h"

namespace test_support {

// Offline unless a test connects it.
class FixedNetwork final : public Calmorren::Network::INetworkStateProvider {
 public:
  [[nodiscard]] bool IsConnected() const override { return connected; }
  engine::Event<engine::NetworkReachability>& InternetReachabilityChanged() override { return changed; }
  engine::Task<bool> CheckInternetConnection() override { return engine::Task<bool>::FromResult(connected); }
  void Initialize() override {}
  void Dispose() override {}
  engine::Event<engine::NetworkReachability> changed;
  // Assigning this raises nothing; a test that wants subscribers told must also raise `changed`
  // itself.
  bool connected = false;
};

}  // namespace test_support
