#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/api/analytics_plugins.h"
#include "backend/api/i_advertising_id_manager.h"
#include "backend/api/i_app_info_provider.h"
#include "backend/api/i_device_info_provider.h"
#include "backend/api/i_remote_config_provider.h"
#include "engine/async/completion_source.h"
#include "support/fake_app_info.h"

namespace Calmorren::Analytics::testing {

using FakeAppInfo = test_support::FakeAppInfo;

// Screen and language values are fixed, while memory is a public field that a test may change
// before it is read.
class FakeDeviceInfo final : public AppInfo::IDeviceInfoProvider {
 public:
  float Dpi() const override { return 160; }
  int StatusBarHeightInPixels() const override { return 0; }
  int ScreenWidth() const override { return 1080; }
  int ScreenHeight() const override { return 1920; }
  float ScaleFactor() const override { return 1; }
  float NativeScaleFactor() const override { return 1; }
  std::string LanguageCode() const override { return "en"; }
  AppInfo::MemoryInfo MemoryInfo() const override { return memory; }
  // The total is 3 * 1024^3, too large for a signed 32-bit integer; the final flag is the one read
  // as IsLowMemory.
  AppInfo::MemoryInfo memory{3221225472, 1073741824, true};
};

// The two durations differ so that a mix-up between them changes a result.
class FakeStartupTime final : public AppInfo::IStartupTimeProvider {
 public:
  std::int64_t GetTimeSinceManualStartupMs() const override { return 120; }
  std::int64_t GetTimeSinceProcessLaunchMs() const override { return 900; }
};

// Answers every fetch with `id` once `Answer` is called.
class FakeAdvertisingIdManager final : public AdvertisingId::IAdvertisingIdManager {
 public:
  AdvertisingIdChangedEvent& AdvertisingIdChanged() override { return changed_; }
  const std::string& AdvertisingId() const override { return id; }
  AdvertisingId::AuthorizationStatus Status() const override { return AdvertisingId::AuthorizationStatus::Authorized; }
  engine::Task<AdvertisingId::AuthorizationStatus> Authorize() override {
    return engine::Task<AdvertisingId::AuthorizationStatus>::FromResult(Status());
  }
  // Every fetch returns the task of the same completion source, so one Answer serves them all. The
  // timeout is recorded but not enforced, and the flag is ignored.
  engine::Task<std::string> FetchAdvertisingId(int timeoutInMilliseconds, bool) override {
    fetchTimeouts.push_back(timeoutInMilliseconds);
    return fetch.GetTask();
  }
  void RegisterAnalyticsEventListener(
      std::shared_ptr<AdvertisingId::IAdvertisingIdAnalyticsEventListener> value) override {
    listener = std::move(value);
  }
  // Reads id at the time of the call; changing it afterwards does not alter the result already
  // given.
  void Answer() { fetch.TrySetResult(id); }

  std::string id;
  std::vector<int> fetchTimeouts;
  engine::TaskCompletionSource<std::string> fetch;
  // Null until registration, so a test may call through it only after composing.
  std::shared_ptr<AdvertisingId::IAdvertisingIdAnalyticsEventListener> listener;

 private:
  AdvertisingIdChangedEvent changed_;
};

// Records in force by type, set by the test.
class FakeRemoteConfigProvider final : public RemoteConfig::IRemoteConfigProvider {
 public:
  // Already completed, so code awaiting the applied config is not held up.
  engine::Task<> FetchedConfigAppliedTask() override { return engine::Task<>::CompletedTask(); }
  void Initialize() override {}
  // A type without a stored record yields null, which lets callers be tried without any config.
  RemoteConfig::ConfigRecord GetRecord(const RemoteConfig::ConfigType& type) override {
    const auto found = records.find(type.FullName());
    return found == records.end() ? nullptr : found->second;
  }
  RemoteConfig::ConfigRecord GetBuiltInRecord(const RemoteConfig::ConfigType&) override { return nullptr; }
  void HandleFetchedConfig(const std::optional<std::string>&) override {}
  engine::Subscription SubscribeConfigFetched(std::function<void()> handler) override {
    return fetched_.Subscribe(std::move(handler));
  }
  void ApplyFetchedConfig() override {}
  ConfigUpdatedEvent& ConfigUpdated() override { return updated_; }
  ConfigUpdatedForTypeEvent& ConfigUpdatedForType() override { return updatedForType_; }
  void RegisterAnalyticsEventListener(
      std::shared_ptr<RemoteConfig::IRemoteConfigAnalyticsEventListener> value) override {
    listener = std::move(value);
  }

  // Stores under the full type name, the same key GetRecord looks up. A second call for a type
  // replaces its record, and no update event is raised.
  template <class T>
  void Set(T record) {
    records[RemoteConfig::ConfigType::Of<T>().FullName()] = std::make_shared<const T>(std::move(record));
  }

  std::map<std::string, RemoteConfig::ConfigRecord> records;
  std::shared_ptr<RemoteConfig::IRemoteConfigAnalyticsEventListener> listener;

 private:
  // Nothing in this class raises fetched_, so handlers subscribed to it stay silent.
  engine::Event<> fetched_;
  ConfigUpdatedEvent updated_;
  ConfigUpdatedForTypeEvent updatedForType_;
};

// Keeps a copy (without the sinks) of every event it is handed.
class NameRecordingSink final : public IAnalyticsSink {
 public:
  void Initialize() override {}
  void SendEvent(AnalyticsEvent& analyticsEvent) override { events.emplace_back(analyticsEvent); }
  std::vector<AnalyticsEventProxy> events;
  // Names come in arrival order, with repeats kept, so tests can compare whole sequences.
  [[nodiscard]] std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event.Name);
    return names;
  }
};

}  // namespace Calmorren::Analytics::testing
