/*
 * Races the provider's applied task against a fixed delay; callers go on either way and must cope
 * with a configuration that has not arrived.
 */
#include "meta/economy/config_wait.h"

#include <vector>

#include "engine/async/awaitables.h"
#include "engine/async/task_combinators.h"

namespace meta {

namespace {
constexpr double kConfigWaitSeconds = 3.0;
}

engine::Task<> AwaitAppliedConfig(Calmorren::RemoteConfig::IRemoteConfigProvider& provider) {
  std::vector<engine::Task<>> racers;
  racers.push_back(provider.FetchedConfigAppliedTask());
  racers.push_back(engine::Delay(kConfigWaitSeconds));
  co_await engine::WhenAny(std::move(racers));
}

}  // namespace meta
