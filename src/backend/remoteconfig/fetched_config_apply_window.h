#pragma once

#include <memory>

#include "backend/api/i_remote_config_provider.h"
#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"

namespace Calmorren::RemoteConfig {

// The start-up window in which a fetched document is applied: from
// construction until the document has been applied or `seconds` of frame
// time have passed. The wait exists before the fetch subscription, so a
// document fetched before the window opened is applied at once rather than
// dropped. Awaiting Wait() is how start-up code waits for its
// configuration.
class FetchedConfigApplyWindow {
 public:
  static constexpr double DefaultSeconds = 3.0;

  explicit FetchedConfigApplyWindow(std::shared_ptr<IRemoteConfigProvider> provider, double seconds = DefaultSeconds);
  ~FetchedConfigApplyWindow();
  FetchedConfigApplyWindow(const FetchedConfigApplyWindow&) = delete;
  FetchedConfigApplyWindow& operator=(const FetchedConfigApplyWindow&) = delete;

  // Completes when the configuration was applied or the window closed.
  [[nodiscard]] engine::Task<> Wait() const { return wait_; }
  [[nodiscard]] bool IsOpen() const { return !wait_.IsCompleted(); }

 private:
  static engine::Task<> AppliedOrTimedOut(engine::Task<> applied, double seconds, engine::CancellationToken token);
  void OnConfigFetched();

  std::shared_ptr<IRemoteConfigProvider> provider_;
  engine::CancellationTokenSource timeout_;
  engine::Task<> wait_;
  engine::Subscription fetched_;
};

}  // namespace Calmorren::RemoteConfig
