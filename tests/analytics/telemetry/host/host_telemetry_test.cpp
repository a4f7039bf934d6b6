/*
 * Tests the layer that ties telemetry to the host application: its remote config, ads, lifecycle
 * and startup data. Small fakes stand in for the host's services, and the adapters are checked for
 * passing events and records on. One test sends config text through the real remote config
 * provider. The last tests compose everything, let a record decide which metrics run, and step the
 * lifecycle and the engine loop together until analytics events come out.
 */
#include <gtest/gtest.h>

#include "analytics/host/host_fakes.h"
#include "analytics/telemetry/host/host_telemetry_helpers.h"
#include "analytics/telemetry/host/host_telemetry_remote_config.h"
#include "analytics/telemetry/host/telemetry_composer.h"
#include "analytics/telemetry/plug_in_doubles.h"
#include "analytics/telemetry/telemetry_test_fixture.h"
#include "backend/remoteconfig/external_config_loader_factory.h"
#include "backend/remoteconfig/remote_config_provider.h"
#include "engine/prefs/scoped_data_folder.h"
#include "foundation/downloader/file_downloader.h"
#include "foundation/memory_data_sources.h"
#include "foundation/persistent_data_source.h"
#include "foundation/resource_text.h"
#include "platform/telemetry/desktop_telemetry_plug_ins.h"

namespace Calmorren::Telemetry::testing {
namespace {

using Analytics::testing::FakeAppInfo;
using Analytics::testing::FakeRemoteConfigProvider;
using Analytics::testing::FakeStartupTime;

// Raises the ad events on demand; the inherited event members do the work.
class FakeAdManager final : public ads::IAdManager {
 public:
  // Reports that nothing was shown, with a task that is already complete, so a caller awaiting it
  // does not hang.
  ads::AdShowResult ShowRewardedVideo(const ads::RewardedVideoPlacement&) override {
    return {false, engine::Task<bool>::FromResult(false)};
  }
  void Show(const std::string& placement) {
    adWillBeShown_.Raise({placement});
    // One show carries two ad infos but is raised as a single event, so listeners hear of it once.
    adWasShown_.Raise({placement, {ads::AdInfo::Empty("unit_a"), ads::AdInfo::Empty("unit_b")}});
  }
};

class FakeLifecycleEvents final : public AppLifecycle::ILifecycleEvents {
 public:
  AppLifecycle::ApplicationPauseEventHandler& ApplicationPauseEvent() override { return pause; }
  AppLifecycle::ApplicationFocusEventHandler& ApplicationFocusEvent() override { return focus; }
  AppLifecycle::UpdateEventHandler& UpdateEvent() override { return update; }
  // Runs the instruction at once and hands back its own task; the counter tells a test that the
  // call really came through here.
  engine::Task<> AsyncYieldInstruction(AppLifecycle::YieldInstruction instruction) override {
    ++yields;
    return instruction();
  }
  AppLifecycle::ApplicationPauseEventHandler pause;
  AppLifecycle::ApplicationFocusEventHandler focus;
  AppLifecycle::UpdateEventHandler update;
  int yields = 0;
};

class HostTelemetryTest : public TelemetryTest {
 protected:
  std::shared_ptr<FakeRemoteConfigProvider> provider_ = std::make_shared<FakeRemoteConfigProvider>();
};

// Updates are passed on even when there is no record or nothing has changed: three raises yield
// null, the record, and the record again.
TEST_F(HostTelemetryTest, RemoteConfigRaisesTheRecordOnEveryUpdate) {
  HostTelemetryRemoteConfig remote(provider_);
  std::vector<TelemetryConfigPtr> seen;
  const auto subscription = remote.TelemetryConfigUpdated().Subscribe([&](TelemetryConfigPtr c) { seen.push_back(c); });
  EXPECT_EQ(remote.Config(), nullptr);
  provider_->ConfigUpdated().Raise();
  TelemetryConfig record;
  record._enabled = true;
  record._activationRate = 0.5f;
  record._enabledMetrics = std::vector<std::string>{"Battery"};
  // Setting the record raises nothing by itself, which is why the three explicit raises account
  // for all three entries in seen.
  provider_->Set(record);
  provider_->ConfigUpdated().Raise();
  provider_->ConfigUpdated().Raise();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], nullptr);
  for (const auto& config : {seen[1], seen[2]}) {
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->Enabled());
    EXPECT_EQ(config->ActivationRate(), 0.5f);
    EXPECT_EQ(config->EnabledMetrics(), std::vector<std::string>{"Battery"});
  }
}

TEST_F(HostTelemetryTest, RecordReadsItsJsonNames) {
  TelemetryConfig record;
  Serialization::FromJson(Serialization::Json::parse(R"({"enabled": true, "low_end_devices_enabled": true,
      "activation_rate": 0.25, "enabled_metrics": ["Battery", "ResumeTime"]})"),
                          record);
  EXPECT_TRUE(record.Enabled());
  EXPECT_TRUE(record.LowEndDevicesEnabled());
  EXPECT_EQ(record.ActivationRate(), 0.25f);
  EXPECT_EQ(record.EnabledMetrics(), (std::vector<std::string>{"Battery", "ResumeTime"}));
  // An empty object leaves the defaults: disabled, rate 0 and no metric list, which is not the
  // same as an empty list.
  TelemetryConfig empty;
  Serialization::FromJson(Serialization::Json::parse("{}"), empty);
  EXPECT_FALSE(empty.Enabled());
  EXPECT_EQ(empty.ActivationRate(), 0.0f);
  EXPECT_EQ(empty.EnabledMetrics(), std::nullopt);
  RemoteConfig::RemoteConfigRegistry registry;
  TelemetryConfigRegistrar::RegisterRemoteConfig(registry);
  const auto* definition = registry.Find(RemoteConfig::ConfigType::Of<TelemetryConfig>());
  ASSERT_NE(definition, nullptr);
  // This key names the section in the config document, as used in the fetched text further down.
  // The section is optional, so a document may leave it out.
  EXPECT_EQ(definition->Key(), "telemetry");
  EXPECT_FALSE(definition->IsRequired());
}

TEST_F(HostTelemetryTest, AdsAndLifecycleArePassedOnUnchanged) {
  auto adManager = std::make_shared<FakeAdManager>();
  HostTelemetryAdsHelper ads(adManager);
  std::vector<std::string> seen;
  // The handlers take no arguments: placement and ad infos stop at the helper, and only the fact
  // and the order of the two events get through.
  const auto a = ads.AdWillBeShown().Subscribe([&] { seen.push_back("will"); });
  const auto b = ads.AdWasShown().Subscribe([&] { seen.push_back("was"); });
  adManager->Show("game_end_win");
  EXPECT_EQ(seen, (std::vector<std::string>{"will", "was"}));

  auto owned = std::make_shared<FakeLifecycleEvents>();
  // Refers to the object the helper also holds, so raising an event here travels through the
  // helper to the subscribers below.
  FakeLifecycleEvents& events = *owned;
  HostTelemetryLifecycleHelper lifecycle(owned);
  const auto c = lifecycle.ApplicationFocus().Subscribe([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
  const auto d = lifecycle.ApplicationPause().Subscribe([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  const auto e = lifecycle.Update().Subscribe([&](float dt) { seen.push_back(std::to_string(dt)); });
  events.focus.Raise(false);
  events.pause.Raise(true);
  events.update.Raise(0.5f);
  EXPECT_EQ(seen, (std::vector<std::string>{"will", "was", "blur", "pause", std::to_string(0.5f)}));
  // The instruction is complete from the start, so the helper's task must be too; the counter
  // proves that it asked the lifecycle and did not run the instruction itself.
  const auto waited = lifecycle.AsyncYieldInstruction([] { return engine::Task<>::CompletedTask(); });
  EXPECT_TRUE(waited.IsCompleted());
  EXPECT_EQ(events.yields, 1);
}

TEST_F(HostTelemetryTest, FirstStartupIsReadOnceWhenMade) {
  FakeAppInfo appInfo;
  const HostTelemetryStartupProvider first(appInfo, std::make_shared<FakeStartupTime>());
  // Changed after the first provider was made. That one still answers true, so it must have stored
  // the answer when it was built and not look at the count again.
  appInfo.startCount = 2;
  const HostTelemetryStartupProvider later(appInfo, std::make_shared<FakeStartupTime>());
  EXPECT_TRUE(first.FirstStartup());
  EXPECT_FALSE(later.FirstStartup());
  EXPECT_EQ(later.GetTimeFromStartup(), 900);
}

// The shipped built-in document, then a fetched one, through the real provider.
TEST_F(HostTelemetryTest, ShippedAndFetchedRecordsReachTelemetry) {
  // Declared first and so destroyed last, after the downloader and the provider that use files in
  // it.
  engine::testing::ScopedDataFolder folder;
  Logging::LoggerFactory loggers;
  auto registry = std::make_shared<RemoteConfig::RemoteConfigRegistry>();
  TelemetryConfigRegistrar::RegisterRemoteConfig(*registry);
  auto downloader = std::make_shared<FileDownloader::FileDownloader>(&loggers, folder.path() / "FileDownloader");
  // The provider gets two sources: the shipped document held in memory, and a file in the data
  // folder for fetched text.
  auto provider = std::make_shared<RemoteConfig::RemoteConfigProvider>(
      loggers, registry, std::make_shared<RemoteConfig::ExternalConfigLoaderFactory>(downloader, loggers),
      std::make_shared<Data::InMemoryDataSource<std::string>>(Data::LoadResourceText("RemoteConfig")),
      std::make_shared<Data::PersistentRawDataSource>("RemoteConfig/RemoteConfig.json", std::nullopt));
  provider->Initialize();
  HostTelemetryRemoteConfig remote(provider);
  const auto shipped = remote.Config();
  ASSERT_NE(shipped, nullptr);
  EXPECT_TRUE(shipped->Enabled());
  // Only the range is checked, so the shipped rate can be tuned without touching this test.
  EXPECT_GT(shipped->ActivationRate(), 0.0f);
  EXPECT_LE(shipped->ActivationRate(), 1.0f);
  ASSERT_TRUE(shipped->EnabledMetrics());
  // An alias that is not recognised would drop out while parsing and make the two lists differ in
  // length.
  EXPECT_EQ(MetricAliases::ParseToMetrics(shipped->EnabledMetrics()).size(), shipped->EnabledMetrics()->size())
      << "every shipped alias is known";

  std::vector<TelemetryConfigPtr> seen;
  const auto subscription = remote.TelemetryConfigUpdated().Subscribe([&](TelemetryConfigPtr c) { seen.push_back(c); });
  provider->HandleFetchedConfig(R"({"telemetry": {"enabled": false, "activation_rate": 1.0}})");
  // Handling and applying the fetched text together raise exactly one update, and its values
  // replace the shipped ones.
  provider->ApplyFetchedConfig();
  ASSERT_EQ(seen.size(), 1u);
  ASSERT_NE(seen[0], nullptr);
  EXPECT_FALSE(seen[0]->Enabled());
  EXPECT_EQ(seen[0]->ActivationRate(), 1.0f);
}

// The whole road on the desktop plug-ins: host record in, analytics out.
class TelemetryComposerTest : public HostTelemetryTest {
 protected:
  TelemetryComposerTest() { loop_.time().set_target_frame_rate(60); }

  // Opens every other gate: a rate of 1 leaves nothing to chance and low-end devices are let in,
  // so only the metric list differs between tests. It raises no update, so a composer already
  // running would not hear of it.
  void Enable(std::vector<std::string> metrics) {
    TelemetryConfig record;
    record._enabled = true;
    record._lowEndDevicesEnabled = true;
    record._activationRate = 1.0f;
    record._enabledMetrics = std::move(metrics);
    provider_->Set(record);
  }
  // Only builds the composer. Nothing is measured until the test calls Initialize.
  TelemetryComposer Compose() {
    return TelemetryComposer(analytics_, adManager_, appInfo_, lifecycleEvents_, Logging::LoggerFactory::Default(),
                             std::make_shared<FakeStartupTime>(), provider_);
  }
  // Moves both clocks by the same 1/60 s: the lifecycle update feeds the collectors' periods, and
  // the loop frame lets waiting tasks go on. Stepping just one of them would leave part of the
  // telemetry standing still.
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      lifecycle_.update.Raise(1.0f / 60);
      loop_.StepFrame(1.0 / 60);
    }
  }

  engine::android::ScopedJavaClass wrapper_{std::make_shared<platform::telemetry::DesktopPerformanceWrapper>()};
  engine::android::ScopedJavaClass startup_{platform::telemetry::MakeDesktopActivityStartupTime()};
  // Has to stay above deviceStatus_: the class made from it reads this object through a plain
  // pointer, so it must be built earlier and destroyed later.
  ScriptedDevice device_;
  engine::android::ScopedJavaClass deviceStatus_{device_.MakeClass()};
  std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<FakeAdManager> adManager_ = std::make_shared<FakeAdManager>();
  std::shared_ptr<FakeAppInfo> appInfo_ = std::make_shared<FakeAppInfo>();
  std::shared_ptr<FakeLifecycleEvents> lifecycleEvents_ = std::make_shared<FakeLifecycleEvents>();
  // A shorthand for the object above, and therefore declared after the pointer it is bound to.
  FakeLifecycleEvents& lifecycle_ = *lifecycleEvents_;
};

TEST_F(TelemetryComposerTest, NothingRunsBeforeInitializeThenTheRecordInForceDecides) {
  Enable({"FrameStability", "FrameStabilityAverage", "RuntimeMemory", "FirstLoadTime"});
  TelemetryComposer composer = Compose();
  // A full minute passes with the record already in place, so silence here is due to the missing
  // Initialize and not to a lack of time.
  Frames(61);
  EXPECT_TRUE(analytics_->events.empty());
  composer.Initialize();
  composer.Telemetry()->NotifyGameIsPlayable();
  Frames(61);
  // The load time goes out first, on the playable notice. The other three fall due when the minute
  // ends, and their order is fixed here because the checks below use indexes.
  EXPECT_EQ(analytics_->Names(), (std::vector<std::string>{"Telemetry_First_Load_Time", "Telemetry_FPS_Stability",
                                                           "Telemetry_FPS_Average", "Telemetry_Runtime_Memory_Use"}));
  EXPECT_EQ(analytics_->events[1].value, 0.0f);
  EXPECT_NEAR(analytics_->events[2].value, 60.0f, 0.5f);
  // The scripted device's default of 300 << 20 bytes, reported in MiB.
  EXPECT_EQ(analytics_->events[3].value, 300.0f);
}

TEST_F(TelemetryComposerTest, AnUpdateWithoutTheRecordSwitchesItOff) {
  Enable({"FrameStability"});
  TelemetryComposer composer = Compose();
  composer.Initialize();
  // With the records gone, the update delivers no record at all. That has to count as off, and it
  // comes before the first minute is over.
  provider_->records.clear();
  provider_->ConfigUpdated().Raise();
  Frames(61);
  EXPECT_TRUE(analytics_->events.empty());
}

}  // namespace
}  // namespace Calmorren::Telemetry::testing
