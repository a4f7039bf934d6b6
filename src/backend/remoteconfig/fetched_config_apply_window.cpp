#include "backend/remoteconfig/fetched_config_apply_window.h"

#include <vector>

#include "engine/async/awaitables.h"
#include "engine/async/task_combinators.h"

namespace Calmorren::RemoteConfig {

FetchedConfigApplyWindow::FetchedConfigApplyWindow(std::shared_ptr<IRemoteConfigProvider> provider, double seconds)
    : provider_(std::move(provider)),
      wait_(AppliedOrTimedOut(provider_->FetchedConfigAppliedTask(), seconds, timeout_.Token())) {
  // After the wait exists: a document fetched earlier is applied right here.
  fetched_ = provider_->SubscribeConfigFetched([this] { OnConfigFetched(); });
}

FetchedConfigApplyWindow::~FetchedConfigApplyWindow() {
  fetched_.Reset();
  timeout_.Cancel();
}

engine::Task<> FetchedConfigApplyWindow::AppliedOrTimedOut(engine::Task<> applied, double seconds,
                                                           engine::CancellationToken token) {
  const engine::Task<> timeout = engine::Delay(seconds, engine::DelayType::Scaled, std::move(token));
  co_await engine::WhenAny(std::vector<engine::Task<>>{std::move(applied), timeout});
}

void FetchedConfigApplyWindow::OnConfigFetched() {
  // Documents fetched after the window closed stay pending for the run.
  if (IsOpen()) provider_->ApplyFetchedConfig();
}

}  // namespace Calmorren::RemoteConfig
