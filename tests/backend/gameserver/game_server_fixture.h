/*
 * Provides the controllable surroundings for the GameServer tests: a startup clock tied to the
 * player loop, a fixed session, a cross-promotion source that can fail on demand, a remote config
 * that records what it is given, and FakeDevice, which bundles the device services. FakeDevice
 * turns its members into the Services and RequestPlatform that a GameServerRequestBuilder takes.
 * The objects are shared through pointers, so a test can change the device or read results after
 * the client has been built.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/analytics_builder.h"
#include "analytics/fake_analytics_proxy.h"
#include "analytics/host/host_fakes.h"
#include "backend/api/server_connection.h"
#include "backend/attribution/attribution_composer.h"
#include "backend/gameserver/game_server.h"
#include "backend/gameserver/game_server_request_builder.h"
#include "backend/identity/app_set_data_provider.h"
#include "backend/support/fake_clock_and_lifecycle.h"
#include "backend/test_backend.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/http/unity_http_connection.h"

namespace Calmorren::GameServer::testing {

using Analytics::testing::FakeAdvertisingIdManager;
using Analytics::testing::FakeAppInfo;
using Analytics::testing::FakeDeviceInfo;

// The one key that the backend and the client must agree on. Being a known constant, it can also
// be searched for in the captured log.
inline constexpr const char* kSignatureKey = "loopback-test-signature";

using Calmorren::Testing::FakeClock;
using Calmorren::Testing::FakeLifecycle;

// Milliseconds of the loop's game time, so an attempt's start can be read
// off its completed-call event.
class LoopStartupTime final : public AppInfo::IStartupTimeProvider {
 public:
  // Keeps a reference, so the loop has to outlive this object and whatever client holds it.
  explicit LoopStartupTime(engine::PlayerLoop& loop) : loop_(loop) {}
  std::int64_t GetTimeSinceManualStartupMs() const override {
    // Adding 0.5 rounds to the nearest millisecond. A plain cast truncates, so a time stored as
    // 10.2499999 s would read 10249 instead of 10250 and make a pause look a millisecond short.
    return static_cast<std::int64_t>(loop_.time().time() * 1000.0 + 0.5);
  }
  std::int64_t GetTimeSinceProcessLaunchMs() const override { return GetTimeSinceManualStartupMs(); }

 private:
  engine::PlayerLoop& loop_;
};

// Describes a session that never changes, with id 7 and zero durations. The three event accessors
// return the same event, so raising one would reach the subscribers of all three.
class FixedSession final : public Sessions::ISessionInfoProvider {
 public:
  engine::Event<>& SessionStarted() override { return event_; }
  engine::Event<>& SessionEnded() override { return event_; }
  engine::Event<>& SessionResumed() override { return event_; }
  std::int32_t SessionId() const override { return 7; }
  DateTime SessionStartTime() const override { return {}; }
  TimeSpan SessionDuration() const override { return {}; }
  TimeSpan SessionLastBreakDuration() const override { return {}; }
  TimeSpan SessionTotalBreakDuration() const override { return {}; }
  TimeSpan LifetimeSessionDuration() const override { return {}; }
  TimeSpan LifetimeSessionBreakDuration() const override { return {}; }

 private:
  engine::Event<> event_;
};

class FixedCrossPromotion final : public ICrossPromotionDataProvider {
 public:
  std::vector<CrossPromotionAppInfo> GetApps() override { return {}; }
  std::vector<std::string> GetInstalledApps() override {
    // Counts down one failure per call. With failures = 1 the first call throws and the second
    // returns the list, which makes exactly one request build fail.
    if (failures > 0) {
      --failures;
      throw std::runtime_error("plug-in gone");
    }
    return installed;
  }
  std::vector<std::string> installed;
  int failures = 0;
};

// Keeps every configuration text the handshake hands over.
class RecordingRemoteConfig final : public RemoteConfig::IRemoteConfigProvider {
 public:
  engine::Task<> FetchedConfigAppliedTask() override { return engine::Task<>::CompletedTask(); }
  void Initialize() override {}
  RemoteConfig::ConfigRecord GetRecord(const RemoteConfig::ConfigType&) override { return nullptr; }
  RemoteConfig::ConfigRecord GetBuiltInRecord(const RemoteConfig::ConfigType&) override { return nullptr; }
  // Stores the argument as it came, including nullopt, so "called without a document" can be told
  // apart from "not called".
  void HandleFetchedConfig(const std::optional<std::string>& json) override { fetched.push_back(json); }
  engine::Subscription SubscribeConfigFetched(std::function<void()> handler) override {
    return fetchedEvent_.Subscribe(std::move(handler));
  }
  void ApplyFetchedConfig() override {}
  ConfigUpdatedEvent& ConfigUpdated() override { return updated_; }
  ConfigUpdatedForTypeEvent& ConfigUpdatedForType() override { return updatedForType_; }
  void RegisterAnalyticsEventListener(std::shared_ptr<RemoteConfig::IRemoteConfigAnalyticsEventListener>) override {}

  std::vector<std::optional<std::string>> fetched;

 private:
  engine::Event<> fetchedEvent_;
  ConfigUpdatedEvent updated_;
  ConfigUpdatedForTypeEvent updatedForType_;
};

// The identity, device and session services of one test device.
struct FakeDevice {
  std::shared_ptr<FakeAppInfo> appInfo = std::make_shared<FakeAppInfo>();
  std::shared_ptr<FakeDeviceInfo> deviceInfo = std::make_shared<FakeDeviceInfo>();
  // Sets the id before answering, and does both while the device is being built, so a test that
  // only connects has no fetch to complete itself.
  std::shared_ptr<FakeAdvertisingIdManager> advertisingId = [] {
    auto manager = std::make_shared<FakeAdvertisingIdManager>();
    manager->id = "ad-id";
    manager->Answer();
    return manager;
  }();
  std::shared_ptr<FixedCrossPromotion> crossPromotion = std::make_shared<FixedCrossPromotion>();
  std::shared_ptr<IAppSetIdProvider> appSet = std::make_shared<AppSetDataProvider>();
  std::shared_ptr<FixedSession> session = std::make_shared<FixedSession>();
  std::shared_ptr<Attribution::NoOpAttributionManager> attribution =
      std::make_shared<Attribution::NoOpAttributionManager>();

  // Replaces the platform queries with constants, so request bodies do not depend on the machine
  // running the tests. There is no installer name, and the offset of 330 minutes is 5 h 30 min, a
  // zone that is not a whole number of hours.
  RequestPlatform Platform() const {
    RequestPlatform platform;
    platform.deviceModel = [] { return std::string("Pixel Test"); };
    platform.installerName = [] { return std::optional<std::string>(); };
    platform.systemMemoryMb = [] { return std::int64_t{3072}; };
    platform.utcOffset = [] { return std::chrono::duration_cast<TimeSpan>(std::chrono::minutes(330)); };
    return platform;
  }
  GameServerRequestBuilder::Services BuilderServices() const {
    // Filled by position, so the order must follow the fields of Services.
    return {advertisingId, crossPromotion, appSet, session, deviceInfo, appInfo, attribution};
  }
};

}  // namespace Calmorren::GameServer::testing
