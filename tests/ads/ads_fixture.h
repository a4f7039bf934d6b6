/*
 * Replaces the host services that the ads code depends on with in-memory fakes, so a test can feed
 * inputs and read back what was sent. AdsFixture holds the fakes and passes them on through Needs,
 * while the test keeps its own pointers for changing and inspecting them. Configuration text goes
 * through the real processor; analytics events, counters and crash metadata land in plain
 * containers. Tasks returned by the fakes defined here are already complete, except the
 * configuration fetch when a test holds it back.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/core/ads_composer.h"
#include "analytics/api/i_analytics.h"
#include "backend/api/i_advertising_id_manager.h"
#include "backend/api/i_crashlytics.h"
#include "backend/api/i_remote_config_provider.h"
#include "backend/api/i_session_info_provider.h"
#include "backend/api/remote_config_registry.h"
#include "backend/remoteconfig/remote_config_processor.h"
#include "backend/support/fake_clock_and_lifecycle.h"
#include "engine/async/completion_source.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/downloader/i_file_downloader.h"
#include "support/analytics_stub.h"
#include "support/fake_app_info.h"

namespace ads::testing {

using Calmorren::RemoteConfig::ConfigRecord;
using Calmorren::RemoteConfig::ConfigType;

// The ads SDK's records only, as the game's registry holds them.
inline std::shared_ptr<Calmorren::RemoteConfig::RemoteConfigRegistry> AdsRegistry() {
  auto registry = std::make_shared<Calmorren::RemoteConfig::RemoteConfigRegistry>();
  RegisterAdsRemoteConfigs(*registry);
  return registry;
}

// A remote configuration whose documents the test sets: each goes through
// the real processor over the ads records.
class DocumentRemoteConfig final : public Calmorren::RemoteConfig::IRemoteConfigProvider {
 public:
  // This text fills builtIn_ only: until the first Apply, GetRecord answers null for any type,
  // while GetBuiltInRecord already answers from here.
  explicit DocumentRemoteConfig(const std::string& builtIn = "{}") : builtIn_(Process(builtIn)) {}

  // Puts `document` in force and announces it.
  void Apply(const std::string& document) {
    // Process runs first and may throw, which leaves the old records in force. The new ones are
    // stored before an event is raised, so a handler that calls GetRecord reads them. A type
    // missing from the new map gets no event of its own, just the general one at the end.
    inForce_ = Process(document);
    for (const auto& [type, record] : inForce_) updatedForType_.Raise(type);
    updated_.Raise();
  }

  engine::Task<> FetchedConfigAppliedTask() override {
    // Looked up at the call, so heldFetch has to be set before the code under test asks for the
    // task.
    return heldFetch ? heldFetch->GetTask() : engine::Task<>::CompletedTask();
  }
  void Initialize() override {}
  ConfigRecord GetRecord(const ConfigType& type) override { return Find(inForce_, type); }
  ConfigRecord GetBuiltInRecord(const ConfigType& type) override { return Find(builtIn_, type); }
  // The fetch path does nothing here: only Apply changes the records in force.
  void HandleFetchedConfig(const std::optional<std::string>&) override {}
  [[nodiscard]] engine::Subscription SubscribeConfigFetched(std::function<void()>) override { return {}; }
  void ApplyFetchedConfig() override {}
  ConfigUpdatedEvent& ConfigUpdated() override { return updated_; }
  ConfigUpdatedForTypeEvent& ConfigUpdatedForType() override { return updatedForType_; }
  void RegisterAnalyticsEventListener(
      std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigAnalyticsEventListener>) override {}

 private:
  using Records = Calmorren::RemoteConfig::ConfigMap<ConfigRecord>;

  static Records Process(const std::string& document) {
    const Calmorren::RemoteConfig::RemoteConfigProcessor processor(AdsRegistry());
    auto result = processor.ProcessConfigs(document, true);
    // A document the processor rejects ends in an exception, so a mistake in a test's JSON stops
    // the test instead of passing as an empty configuration.
    if (result.IsError()) throw std::invalid_argument(*result.ErrorMessage);
    return result.Value.Configs;
  }
  static ConfigRecord Find(const Records& records, const ConfigType& type) {
    const ConfigRecord* record = records.Find(type);
    return record != nullptr ? *record : nullptr;
  }

  Records builtIn_;
  Records inForce_;

 public:
  // When set, the fetched configuration is applied only when it completes.
  std::optional<engine::TaskCompletionSource<>> heldFetch;

 private:
  ConfigUpdatedEvent updated_;
  ConfigUpdatedForTypeEvent updatedForType_;
};

// Lifetime counts kept in memory.
class MemoryEventCounter final : public Calmorren::Analytics::IEventCounter {
 public:
  // A name not yet in the map starts at 0, so its first increment stores 1.
  void IncrementCount(const std::string& eventName) override { ++counts[eventName]; }
  std::optional<std::int32_t> TryGetEventCount(const std::string& eventName) override {
    const auto it = counts.find(eventName);
    // Never counted and counted as 0 are different answers: nullopt without an entry, 0 after
    // SetEventCount(name, 0).
    return it == counts.end() ? std::nullopt : std::optional<std::int32_t>(it->second);
  }
  void SetEventCount(const std::string& eventName, std::int32_t count) override { counts[eventName] = count; }

  std::map<std::string, std::int32_t> counts;
};

// A hub that keeps every event sent and every plug-in added, by category.
class RecordingAnalytics final : public testing_support::AnalyticsStub {
 public:
  Calmorren::Analytics::IEventCounter& EventCounter() override { return eventCounter; }
  // Stores a copy and forwards nothing; the plug-ins added below are kept for inspection and are
  // not run on it.
  void SendEvent(Calmorren::Analytics::AnalyticsEvent& analyticsEvent) override { events.push_back(analyticsEvent); }
  void AddPreprocessors(const std::vector<std::shared_ptr<Calmorren::Analytics::IAnalyticsPreprocessor>>& added,
                        const std::vector<std::string>& categories) override {
    // One pair per category and plug-in, category by category: p and q added to A and B give (A,
    // p), (A, q), (B, p), (B, q). An empty category list records nothing.
    for (const auto& category : categories)
      for (const auto& plugin : added) preprocessors.emplace_back(category, plugin);
  }
  void AddPostprocessors(const std::vector<std::shared_ptr<Calmorren::Analytics::IAnalyticsPostprocessor>>& added,
                         const std::vector<std::string>& categories) override {
    for (const auto& category : categories)
      for (const auto& plugin : added) postprocessors.emplace_back(category, plugin);
  }

  // The events named `name`, in order.
  [[nodiscard]] std::vector<Calmorren::Analytics::AnalyticsEvent> Named(const std::string& name) const {
    // Holds copies, so the result stays usable after later events make the vector grow.
    std::vector<Calmorren::Analytics::AnalyticsEvent> found;
    for (const auto& event : events)
      if (event.Name == name) found.push_back(event);
    return found;
  }
  // The names of the events sent, in order.
  [[nodiscard]] std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event.Name);
    return names;
  }

  std::vector<Calmorren::Analytics::AnalyticsEvent> events;
  MemoryEventCounter eventCounter;
  std::vector<std::pair<std::string, std::shared_ptr<Calmorren::Analytics::IAnalyticsPreprocessor>>> preprocessors;
  std::vector<std::pair<std::string, std::shared_ptr<Calmorren::Analytics::IAnalyticsPostprocessor>>> postprocessors;
};

// Session data that stands still: the id stays 1 and the current session's times keep their
// default value, whatever event a test raises. Only the two lifetime spans can be set.
class FakeSessions final : public Calmorren::Sessions::ISessionInfoProvider {
 public:
  engine::Event<>& SessionStarted() override { return started; }
  // Ended and resumed share one event, so raising `other` notifies the subscribers of both;
  // started has its own and can be raised alone.
  engine::Event<>& SessionEnded() override { return other; }
  engine::Event<>& SessionResumed() override { return other; }
  std::int32_t SessionId() const override { return 1; }
  Calmorren::DateTime SessionStartTime() const override { return {}; }
  Calmorren::TimeSpan SessionDuration() const override { return {}; }
  Calmorren::TimeSpan SessionLastBreakDuration() const override { return {}; }
  Calmorren::TimeSpan SessionTotalBreakDuration() const override { return {}; }
  Calmorren::TimeSpan LifetimeSessionDuration() const override { return lifetime; }
  Calmorren::TimeSpan LifetimeSessionBreakDuration() const override { return breaks; }

  engine::Event<> started;
  engine::Event<> other;
  Calmorren::TimeSpan lifetime{};
  Calmorren::TimeSpan breaks{};
};

class FakeAdvertisingId final : public Calmorren::AdvertisingId::IAdvertisingIdManager {
 public:
  AdvertisingIdChangedEvent& AdvertisingIdChanged() override { return changed; }
  const std::string& AdvertisingId() const override { return id; }
  Calmorren::AdvertisingId::AuthorizationStatus Status() const override { return status; }
  engine::Task<Calmorren::AdvertisingId::AuthorizationStatus> Authorize() override {
    // Counts the request, then takes on statusAfterAuthorize if a test has set it; otherwise the
    // status stays as it was. The changed event is not raised here, so a test that needs it raises
    // it itself.
    ++authorizations;
    if (statusAfterAuthorize) status = *statusAfterAuthorize;
    return engine::Task<Calmorren::AdvertisingId::AuthorizationStatus>::FromResult(status);
  }
  engine::Task<std::string> FetchAdvertisingId(int, bool) override { return engine::Task<std::string>::FromResult(id); }
  void RegisterAnalyticsEventListener(
      std::shared_ptr<Calmorren::AdvertisingId::IAdvertisingIdAnalyticsEventListener>) override {}

  AdvertisingIdChangedEvent changed;
  std::string id = "ad-id";
  Calmorren::AdvertisingId::AuthorizationStatus status = Calmorren::AdvertisingId::AuthorizationStatus::NotDetermined;
  std::optional<Calmorren::AdvertisingId::AuthorizationStatus> statusAfterAuthorize;
  int authorizations = 0;
};

class RecordingCrashlytics final : public Calmorren::Crashlytics::ICrashlytics {
 public:
  // Appends instead of overwriting, so setting a key twice leaves both values, in call order.
  void SetMetadata(const std::string& key, const std::string& value) override { metadata.emplace_back(key, value); }
  std::vector<std::pair<std::string, std::string>> metadata;
};

// A downloader with nothing on disk: the path lookup and both downloads answer nullopt, and the
// tasks are finished when returned, so callers take their no-file path.
class NoDownloads final : public Calmorren::FileDownloader::IFileDownloader {
 public:
  std::optional<std::string> GetFilePath(std::string_view) override { return std::nullopt; }
  bool IsDownloaded(std::string_view) override { return false; }
  engine::Task<std::optional<std::string>> Download(std::string, Calmorren::FileDownloader::ProgressCallback) override {
    return engine::Task<std::optional<std::string>>::FromResult(std::nullopt);
  }
  engine::Task<std::optional<std::string>> DownloadAtMost(std::string, std::uint64_t,
                                                          Calmorren::FileDownloader::ProgressCallback) override {
    return engine::Task<std::optional<std::string>>::FromResult(std::nullopt);
  }
};

// The host's services as fakes, in a scratch data folder, with the log
// captured.
struct AdsFixture {
  [[nodiscard]] HostProxy::Services Needs() const {
    // Filled by position, so the order has to match the fields of HostProxy::Services.
    return {remoteConfig, appInfo, lifecycle, advertisingId, crashlytics, sessions, downloader, clock, analytics};
  }

  // Members are destroyed in reverse order, so the folder, the log capture and the loop outlast
  // the fixture's own references to the services below.
  engine::testing::ScopedDataFolder folder;
  engine::LogCapture log;
  engine::PlayerLoop loop;
  std::shared_ptr<DocumentRemoteConfig> remoteConfig = std::make_shared<DocumentRemoteConfig>();
  std::shared_ptr<test_support::FakeAppInfo> appInfo = std::make_shared<test_support::FakeAppInfo>();
  std::shared_ptr<Calmorren::Testing::FakeLifecycle> lifecycle = std::make_shared<Calmorren::Testing::FakeLifecycle>();
  std::shared_ptr<FakeAdvertisingId> advertisingId = std::make_shared<FakeAdvertisingId>();
  std::shared_ptr<RecordingCrashlytics> crashlytics = std::make_shared<RecordingCrashlytics>();
  std::shared_ptr<FakeSessions> sessions = std::make_shared<FakeSessions>();
  std::shared_ptr<NoDownloads> downloader = std::make_shared<NoDownloads>();
  std::shared_ptr<Calmorren::Testing::FakeClock> clock = std::make_shared<Calmorren::Testing::FakeClock>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

// An impression event as the show flow sends it.
inline Calmorren::Analytics::AnalyticsEvent Impression(const std::string& name, const std::string& revenue) {
  Calmorren::Analytics::AnalyticsEvent event;
  event.Name = name;
  event.Categories = std::vector<std::string>{"Global", "Ads", "MemoryInfo"};
  // emplace creates the optional payload and returns a reference to it, which the adds below write
  // through.
  auto& payload = event.Payload.emplace();
  payload.Add("mediation", std::string("max"));
  payload.Add("network", std::string("AppLovin"));
  payload.Add("adunit", std::string("unit-1"));
  // The revenue comes in as text, so a value such as "0.1" is not first rounded to a binary float.
  payload.Add("revenue", Calmorren::Analytics::Decimal(revenue));
  return event;
}

}  // namespace ads::testing
