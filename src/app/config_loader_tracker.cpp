/*
 * Start-up waits here on a race between two tasks, and the caller is not told which of them won.
 */
#include "app/config_loader_tracker.h"

#include <vector>

#include "engine/async/awaitables.h"

namespace app {

engine::Task<> ConfigLoaderTracker::AwaitFetchingRemoteConfig() {
  std::vector<engine::Task<>> racers;
  racers.push_back(provider_->FetchedConfigAppliedTask());
  racers.push_back(engine::Delay(kFetchWaitSeconds));
  co_await engine::WhenAny(std::move(racers));
}

}  // namespace app
