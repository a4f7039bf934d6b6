/*
 * Runs the Firebase dependency check once and shares its outcome. Init creates the completion
 * source and starts RunCheck on the first call; later calls get a task from the same source, so a
 * failed check is not repeated.
 */
#include "analytics/host/firebase_initializer.h"

#include <fmt/format.h>

namespace Calmorren::Analytics {

FirebaseInitializer::FirebaseInitializer(std::shared_ptr<platform::firebase::FirebaseAnalytics> firebase,
                                         std::shared_ptr<Logging::ILogger<>> logger)
    : firebase_(std::move(firebase)), logger_(std::move(logger)) {}

engine::Task<bool> FirebaseInitializer::Init() {
  if (!result_) {
    // Set before RunCheck starts, because RunCheck copies it.
    result_.emplace();
    RunCheck().Forget();
  }
  return result_->GetTask();
}

engine::Task<bool> FirebaseInitializer::RunCheck() {
  const engine::TaskCompletionSource<bool> result = *result_;
  try {
    const auto status = co_await firebase_->CheckAndFixDependenciesAsync();
    available_ = status == platform::firebase::DependencyStatus::Available;
    if (auto* info = logger_->Info()) info->Log("Firebase Initialized");
  } catch (const std::exception& e) {
    // A failure becomes false, so waiters get a result and no exception.
    available_ = false;
    if (auto* error = logger_->Error()) error->Log(fmt::format("Failed to initialize Firebase: {}", e.what()));
  }
  // available_ is already set here, so resumed waiters see IsFirebaseAvailable agree with their
  // result.
  result.TrySetResult(available_);
  co_return available_;
}

}  // namespace Calmorren::Analytics
