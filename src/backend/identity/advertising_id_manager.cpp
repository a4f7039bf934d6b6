/*
 * Keeps the advertising id, starting from the stored one and refreshing it with fetches that race
 * the plug-in's answer against a timer. Completion sources turn the plug-in's callbacks into tasks
 * that can be awaited. A changed id is put in memory and handed to storage before the changed
 * event is raised.
 */
#include "backend/identity/advertising_id_manager.h"

#include <vector>

#include "backend/identity/android_advertising_id_plugin.h"
#include "engine/async/awaitables.h"
#include "engine/async/completion_source.h"
#include "engine/async/task_combinators.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::AdvertisingId {
// A load without a result starts the manager with the zero id, so there is an id to return before
// the first fetch.
AdvertisingIdManager::AdvertisingIdManager(
    std::shared_ptr<IAdvertisingIdPlugin> advertisingIdPlugin,
    std::shared_ptr<Data::IMutableDataSource<std::string>> advertisingIdDataSource)
    : advertisingId_(advertisingIdDataSource->Load().Result.value_or(AdvertisingIdConstants::ZeroAdvertisingId)),
      _advertisingIdPlugin(std::move(advertisingIdPlugin)),
      _advertisingIdDataSource(std::move(advertisingIdDataSource)) {}

engine::Task<AuthorizationStatus> AdvertisingIdManager::Authorize() {
  engine::TaskCompletionSource<AuthorizationStatus> completion;
  // The callback uses this, so the manager must still exist when the plug-in answers. The listener
  // is looked up at that moment, so one registered after the request is told too.
  _advertisingIdPlugin->RequestAuthorization([this, completion](AuthorizationStatus status) {
    if (status == AuthorizationStatus::Authorized && _analytics) _analytics->OnAdvertisingIdConsentGranted();
    completion.TrySetResult(status);
  });
  return completion.GetTask();
}

engine::Task<std::string> AdvertisingIdManager::FetchAdvertisingId(int timeoutInMilliseconds,
                                                                   bool shouldTriggerChangedEvent) {
  engine::CancellationTokenSource timerSource;
  engine::CancellationTokenSource requestSource;
  // The request comes first: when both are done at once, the answer wins.
  const engine::Task<std::string> request = RequestAdvertisingId(requestSource.Token());
  const engine::Task<> timer =
      engine::Delay(timeoutInMilliseconds / 1000.0, engine::DelayType::Unscaled, timerSource.Token());
  const std::size_t first =
      co_await engine::WhenAny(std::vector<engine::Task<>>{engine::Settled(request), engine::Settled(timer)});
  std::string fetched;
  // Index 1 is the timer, by its place in the list above. A timeout counts as the zero id and so
  // replaces a real id stored earlier; cancelling the request completes its source, and a late
  // answer can no longer set it.
  if (first == 1) {
    requestSource.Cancel();
    fetched = AdvertisingIdConstants::ZeroAdvertisingId;
  } else {
    timerSource.Cancel();
    fetched = request.Result();
  }
  // Compared with the id as it is now, not as it was when this fetch began:
  // overlapping fetches answered by one reply change it once.
  if (fetched != advertisingId_) {
    advertisingId_ = fetched;
    Calmorren::Data::LogIfSaveFailed(_advertisingIdDataSource->Save(advertisingId_), "Advertising id");
    if (shouldTriggerChangedEvent) advertisingIdChanged_.Raise(advertisingId_);
  }
  co_return advertisingId_;
}

engine::Task<std::string> AdvertisingIdManager::RequestAdvertisingId(engine::CancellationToken cancellation) {
  engine::TaskCompletionSource<std::string> completion;
  const engine::CancellationRegistration registration =
      cancellation.Register([completion] { completion.TrySetCanceled(); });
  // The plug-in may answer before this call returns; the source is then already complete when it
  // is awaited below.
  _advertisingIdPlugin->RequestAdvertisingId([completion](const std::string& id, bool trackingEnabled) {
    completion.TrySetResult(trackingEnabled ? id : std::string(AdvertisingIdConstants::ZeroAdvertisingId));
  });
  co_return co_await completion.GetTask();
}

std::shared_ptr<IAdvertisingIdPlugin> AdvertisingIdManagerFactory::CreateAdvertisingIdPlugin() {
  return std::make_shared<AndroidAdvertisingIdPlugin>();
}

std::shared_ptr<IAdvertisingIdManager> AdvertisingIdManagerFactory::Create() {
  return std::make_shared<AdvertisingIdManager>(
      CreateAdvertisingIdPlugin(),
      std::make_shared<Data::PersistentRawDataSource>(AdvertisingIdConstants::AdvertisingIdDataPath,
                                                      std::string(AdvertisingIdConstants::ZeroAdvertisingId)));
}

}  // namespace Calmorren::AdvertisingId
