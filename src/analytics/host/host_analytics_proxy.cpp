/*
 * Serves the analytics code with host data: app and device details, remote configuration, the
 * persisted record and the posting of events. The record is loaded once in the constructor and
 * then read from memory, with each change written back to storage, while the configurations are
 * loaded on each request.
 */
#include "analytics/host/host_analytics_proxy.h"

#include <fmt/format.h>

#include "engine/async/awaitables.h"

namespace Calmorren::Analytics {

HostAnalyticsProxy::HostAnalyticsProxy(std::shared_ptr<AppInfo::IAppInfoProvider> appInfo,
                                       std::shared_ptr<AppInfo::IDeviceInfoProvider> deviceInfo,
                                       foundation::UtcClock clock, Sources sources,
                                       std::shared_ptr<Http::IHttpConnection> connection,
                                       std::shared_ptr<Logging::ILogger<>> logger)
    : appInfo_(std::move(appInfo)),
      deviceInfo_(std::move(deviceInfo)),
      clock_(std::move(clock)),
      sources_(std::move(sources)),
      poster_(std::move(connection)) {
  const auto loaded = sources_.analyticsData->Load();
  // A failed load is logged and does not stop construction; with no result the record starts from
  // its defaults.
  if (loaded.IsError())
    if (auto* error = logger->Error())
      error->Log(fmt::format("Failed to load analytics data from storage. Error code: {}", loaded.ErrorCode));
  data_ = loaded.Result.value_or(HostAnalyticsData{});
}

bool HostAnalyticsProxy::UpdatingUser() const { return appInfo_->AppVersion() != appInfo_->PreviousAppVersion(); }

engine::Task<> HostAnalyticsProxy::InitCallTask() {
  // Completes once a token exists and is non-empty. The lambda holds its own pointer to the app
  // info, so the wait does not depend on this proxy staying alive.
  return engine::WaitUntil([appInfo = appInfo_] {
    const auto token = appInfo->GameServerToken();
    return token && !token->empty();
  });
}

engine::Task<int> HostAnalyticsProxy::SendAnalyticsEventsAsync(std::string postContent) {
  return poster_.Post(std::move(postContent));
}

AnalyticsData HostAnalyticsProxy::GetAnalyticsData() const { return {data_._gameRoundId, data_._eventCounter}; }

void HostAnalyticsProxy::SetAnalyticsData(const AnalyticsData& data) {
  // Memory changes before the save, so later reads see the new values even if saving fails.
  data_ = {data.GameRoundId, data.EventCounter};
  Data::LogIfSaveFailed(sources_.analyticsData->Save(data_), "Analytics data");
}

MemoryInfo HostAnalyticsProxy::GetMemoryInfo() const {
  const AppInfo::MemoryInfo memory = deviceInfo_->MemoryInfo();
  return {memory.TotalMemory, memory.AvailableMemory, memory.IsLowMemory};
}

AnalyticsConfigData HostAnalyticsProxy::GetConfigData() const {
  // Without a loaded result the default configuration is converted, so callers get a usable value
  // either way.
  return sources_.remoteConfig->Load().Result.value_or(AnalyticsRemoteConfig{}).ToConfigData();
}

FirebaseConfig HostAnalyticsProxy::GetFirebaseConfig() const {
  return sources_.firebaseConfig->Load().Result.value_or(HostFirebaseConfig{}).ToFirebaseConfig();
}

}  // namespace Calmorren::Analytics
