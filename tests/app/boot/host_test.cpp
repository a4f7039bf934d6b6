#include "app/boot/host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "analytics/api/analytics_plugins.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/glimo_host_builder.h"
#include "app/boot/host_installer.h"
#include "backend/api/remote_config_registry.h"
#include "backend/identity/debug_config.h"
#include "device/localization/localization_config_info.h"
#include "device/support/zendesk_fields_provider.h"
#include "engine/android/java_class_registry.h"
#include "engine/di/lifetime_scope.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/command_line_guard.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/system_info.h"
#include "engine/runtime/world.h"
#include "foundation/i_log.h"

namespace app {
namespace {

using Calmorren::Logging::LogLevel;

// Serves as the expected order of both creation and initialisation. Whole lists are compared, so
// adding, removing or moving a composer needs the same change here.
const std::vector<std::string> kCreationOrder{"NativePopupComposer",       "AppLifecycleComposer",
                                              "GoogleCmpComposer",         "AdvertisingIdComposer",
                                              "UtilitiesComposer",         "HapticFeedbackComposer",
                                              "RemoteConfigComposer",      "I2LocComposer",
                                              "AppInfoComposer",           "LiveOpsComposer",
                                              "AnalyticsComposer",         "CrashlyticsComposer",
                                              "ZendeskComposer",           "GameAnalyticDecoratorsComposer",
                                              "PushNotificationsComposer", "SessionComposer",
                                              "PurchasingComposer",        "LiveOpsPurchasingComposer", "PopupsComposer",
                                              "AttributionComposer",       "AdsComposer",
                                              "GameServerComposer",        "TelemetryComposer"};

// The names in the timing lines, in the order they were written.
std::vector<std::string> TimedComposers(const engine::LogCapture& log) {
  // The whole message has to match, so unrelated lines are passed over. "[KVRSDK][Host]
  // Initialized composer Slow in 125 ms." yields "Slow". The pattern is static so that it is
  // compiled only once.
  static const std::regex line(R"(\[KVRSDK\]\[Host\] Initialized composer (\w+) in \d+ ms\.)");
  std::vector<std::string> names;
  std::smatch match;
  for (const auto& entry : log.lines())
    if (std::regex_match(entry.message, match, line)) names.push_back(match[1]);
  return names;
}

// A composer that notes its name in a shared list, sleeps for the time it was given and then
// throws if told to. The name is noted first, so a composer that throws still appears in the list.
// The list is held by reference and must outlive the composer.
class RecordingComposer final : public Calmorren::Host::Builder::IHostComposer {
 public:
  RecordingComposer(std::vector<std::string>& calls, std::string name, std::chrono::milliseconds takes = {},
                    bool throws = false)
      : calls_(calls), name_(std::move(name)), takes_(takes), throws_(throws) {}
  void Initialize() override {
    calls_.push_back(name_);
    // The code under test measures elapsed time, so the delay has to be a real sleep; the default
    // of zero adds none.
    std::this_thread::sleep_for(takes_);
    if (throws_) throw std::runtime_error(name_ + " failed");
  }

 private:
  std::vector<std::string>& calls_;
  std::string name_;
  std::chrono::milliseconds takes_;
  bool throws_;
};

class InitializeComposersTest : public ::testing::Test {
 protected:
  // The name is used twice: in the entry, where the timing line takes it from, and in the
  // composer, which writes it to calls_. The two lists can therefore be compared with the same
  // expected names.
  HostComposerEntry Entry(std::string name, std::chrono::milliseconds takes = {}, bool throws = false) {
    return {name, std::make_shared<RecordingComposer>(calls_, name, takes, throws)};
  }
  // Sets the level on the fixture's own factory, so the shared default factory keeps its setting.
  // A later call changes the level for the whole fixture.
  std::shared_ptr<Calmorren::Logging::ILogger<>> Logger(LogLevel level) {
    loggers_.Settings().SetLogLevel(level);
    return loggers_.GetLogger({"KVRSDK", "Host"});
  }

  Calmorren::Logging::LoggerFactory loggers_;
  engine::LogCapture log_;
  std::vector<std::string> calls_;
};

TEST_F(InitializeComposersTest, TimesEachComposerAndWarnsAboutSlowOnes) {
  InitializeComposers({Entry("First"), Entry("Slow", std::chrono::milliseconds(120)), Entry("Last")},
                      *Logger(LogLevel::Info));
  EXPECT_EQ(calls_, (std::vector<std::string>{"First", "Slow", "Last"}));
  // At Info level every composer gets a timing line, whether it comes out as information or as a
  // warning.
  EXPECT_EQ(TimedComposers(log_), (std::vector<std::string>{"First", "Slow", "Last"}));
  const auto warnings = log_.Messages(engine::LogType::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  // Accepts 120 to 199 ms. A sleep never ends early, so 120 is the floor, and the rest is slack
  // for a busy machine.
  EXPECT_TRUE(std::regex_match(warnings[0], std::regex(R"(.*Initialized composer Slow in 1[2-9]\d ms\.)")))
      << warnings[0];
}

TEST_F(InitializeComposersTest, WarningsOnlyStillReportSlowComposers) {
  // The quick composer's line is below Warning and is dropped, while the slow one's is itself a
  // warning and stays.
  InitializeComposers({Entry("Quick"), Entry("Slow", std::chrono::milliseconds(120))}, *Logger(LogLevel::Warning));
  EXPECT_EQ(TimedComposers(log_), std::vector<std::string>{"Slow"});
}

TEST_F(InitializeComposersTest, ErrorsOnlyWritesNoTimingLines) {
  InitializeComposers({Entry("First"), Entry("Second")}, *Logger(LogLevel::Error));
  // The log level silences only the timing lines; the composers themselves must still run, and in
  // order.
  EXPECT_EQ(calls_, (std::vector<std::string>{"First", "Second"}));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(InitializeComposersTest, AThrowingComposerStopsTheOthers) {
  const auto logger = Logger(LogLevel::Info);
  // The exception passes through InitializeComposers to the caller. "Broken" is in the list
  // because it records itself before throwing, and "Never" is absent because the loop ended there.
  EXPECT_THROW(InitializeComposers({Entry("First"), Entry("Broken", {}, true), Entry("Never")}, *logger),
               std::runtime_error);
  EXPECT_EQ(calls_, (std::vector<std::string>{"First", "Broken"}));
}

class HostTest : public ::testing::Test {
 protected:
  HostTest() {
    RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
    loop_.Service<engine::World>();
    // The timing lines are written at Info level, so it must be set before a host is built. The
    // setting belongs to the shared default factory and would outlast the test, so the destructor
    // sets it to Error.
    Calmorren::Logging::LoggerFactory::Default().Settings().SetLogLevel(LogLevel::Info);
  }
  ~HostTest() override { Calmorren::Logging::LoggerFactory::Default().Settings().SetLogLevel(LogLevel::Error); }

  engine::testing::ScopedDataFolder folder_;
  engine::PlayerLoop loop_;
  engine::LogCapture log_;
};

TEST_F(HostTest, BuildsAndInitialisesTheComposersInTheirOrder) {
  engine::di::ContainerBuilder builder;
  // Installing already builds the host, initialises its composers and registers its services, so
  // the timing lines exist before the container is built.
  const auto host = HostInstaller::Install(builder);
  std::vector<std::string> created;
  for (const auto& entry : host->Composers()) created.push_back(entry.name);
  EXPECT_EQ(created, kCreationOrder);
  EXPECT_EQ(TimedComposers(log_), kCreationOrder);

  // The services the container takes from the host, all made by then.
  const auto scope = builder.Build("Host");
  // From here on pointers are compared, which shows that the container hands out the host's own
  // objects rather than second instances.
  EXPECT_EQ(scope->Resolve<Host>(), host);
  EXPECT_EQ(scope->Resolve<Calmorren::Crashlytics::ICrashlytics>(), host->Services().Crashlytics);
  EXPECT_EQ(scope->Resolve<Calmorren::RemoteConfig::IRemoteConfigProvider>(), host->Services().RemoteConfigProvider);
  EXPECT_EQ(scope->Resolve<Calmorren::AppInfo::IAppInfoProvider>(), host->Services().AppInfoProvider);
  EXPECT_EQ(scope->Resolve<Calmorren::AdvertisingId::IAdvertisingIdManager>(), host->Services().AdvertisingIdManager);
  EXPECT_EQ(scope->Resolve<Calmorren::I2Loc::II2LocService>(), host->Services().I2LocService);
  EXPECT_EQ(scope->Resolve<Calmorren::HapticFeedback::IHapticFeedback>(), host->Services().HapticFeedback);
  EXPECT_EQ(scope->Resolve<ads::IAdManager>(), host->Services().AdManager);
  EXPECT_EQ(scope->Resolve<Calmorren::FileDownloader::IFileDownloader>(), host->Services().FileDownloader);
  EXPECT_EQ(scope->Resolve<Calmorren::Popups::IPopupManager>(), host->Services().PopupManager);
  EXPECT_EQ(scope->Resolve<Calmorren::DateTimeProvider::IDateTimeProvider>(), host->Services().DateTimeProvider);
  EXPECT_EQ(scope->Resolve<Calmorren::Tickable::ITickableService>(), host->Services().TickableService);
  EXPECT_EQ(scope->Resolve<Calmorren::Logging::ILoggerFactory>(), host->Services().LoggerFactory);
  EXPECT_NE(scope->Resolve<foundation::ILog>(), nullptr);
  EXPECT_EQ(scope->Resolve<Calmorren::Analytics::IAnalytics>(), host->Services().Analytics);
  EXPECT_EQ(scope->Resolve<analytics::IMetaDataAnalytics>(), host->Services().MetaDataAnalyticsSource);
  EXPECT_EQ(scope->Resolve<Calmorren::Zendesk::IZendeskManager>(), host->Services().ZendeskManager);
  EXPECT_EQ(scope->Resolve<Calmorren::AppInfo::IDataRegulationsInfoProvider>(),
            host->Services().DataRegulationsInfoProvider);
  // Checked for null first, since two null pointers would pass the comparison that follows. The
  // purchasing manager below gets the same treatment.
  EXPECT_NE(host->Services().RewardsManager, nullptr);
  EXPECT_EQ(scope->Resolve<shop::IRewardsManager>(), host->Services().RewardsManager);
  EXPECT_NE(host->Services().PurchasingManager, nullptr);
  EXPECT_EQ(scope->Resolve<Calmorren::Host::Purchasing::IPurchasingManager>(), host->Services().PurchasingManager);
  // Reached through the host only.
  EXPECT_EQ(scope->TryResolve<Calmorren::Sessions::ISessionInfoProvider>(), nullptr);
  EXPECT_NE(host->Services().SessionInfoProvider, nullptr);
  EXPECT_NE(host->Services().GameServer, nullptr);
  // Start-up work that waits for the advertising id ends once it arrives.
  loop_.StepFrames(60, 1.0 / 60.0);
  // Disposed only after the frames above, so that start-up work ends while the services it uses
  // are still there.
  scope->Dispose();
}

// Services a composer holds as members are owned with their composer: a
// weak pointer to one stays good while the host lives, and the service
// outlives the host while anything holds it.
TEST_F(HostTest, ServicesHeldByTheirComposerShareItsOwnership) {
  auto host = Calmorren::Game::Builder().Build();
  // Weak pointers watch the services without prolonging their lives. A shared pointer that owned
  // nothing would show up here as expired at once, even with the host alive.
  const std::weak_ptr<Calmorren::Logging::ILoggerFactory> loggers = host->Services().LoggerFactory;
  const std::weak_ptr<Calmorren::AppLifecycle::ILifecycleEvents> lifecycle = host->Services().LifecycleEvents;
  const std::weak_ptr<Calmorren::Tickable::ITickableService> tickable = host->Services().TickableService;
  EXPECT_FALSE(loggers.expired());
  EXPECT_FALSE(lifecycle.expired());
  EXPECT_FALSE(tickable.expired());
  // This single strong reference is what keeps the service past the reset. As the service shares
  // its composer's ownership, the composer that holds it stays alive too.
  const auto kept = host->Services().LifecycleEvents;
  host.reset();
  EXPECT_FALSE(lifecycle.expired());
}

TEST_F(HostTest, OfflineTheAppHasNoServerAddress) {
  const auto host = Calmorren::Game::Builder().Build();
  // Without a server the address is empty, which reads as false. Neither host in this test is
  // initialised, so the address is already settled when the host is built.
  EXPECT_FALSE(host->Services().AppInfoProvider->GameRuntimeUri());
  const auto online = Calmorren::Game::Builder().WithServer("http://127.0.0.1:8787").Build();
  // The builder is given only the scheme, host and port; the versioned API path and its closing
  // slash are added to them.
  EXPECT_EQ(online->Services().AppInfoProvider->GameRuntimeUri(), "http://127.0.0.1:8787/api/v4/");
}

// A plain copy of what a registered definition says of itself. Equality covers all three fields,
// so the right key under the wrong type is no match. The stream operator makes failures readable,
// as in: LocalizationConfigInfo at "configs.localizations" (required).
struct RegisteredRecord {
  std::string type;
  std::string key;
  bool required = false;
  bool operator==(const RegisteredRecord&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const RegisteredRecord& r) {
    return out << r.type << " at \"" << r.key << "\"" << (r.required ? " (required)" : "");
  }
};

// What the game and its packages register; the ads records come with the
// ads package.
const std::vector<RegisteredRecord> kRegisteredRecords{
    {"SettingsConfig", "config.settings"},
    {"TutorialConfig", "tutorial"},
    {"GameEndFlow", "game_end_flow"},
    {"Mechanics", "mechanics"},
    {"LivesConfig", "lives"},
    {"CoinsConfig", "coins"},
    {"CoinsForWinsConfig", "coins_for_wins"},
    {"LevelChestsConfig", "configs.level_chests_config"},
    {"ScoreAndComboConfig", "configs.score"},
    {"ChapterSetConfig", "configs.chapter_set"},
    {"LocalizationConfigInfo", "configs.localizations", true},
    {"AdjustRemoteConfig", "configs.adjust_config"},
    {"AttributionConfig", ""},
    {"DebugConfig", "debug"},
    {"PopupTriggerConfig", "popups"},
    {"PushNotificationsPopupConfig", ""},
    {"AnalyticsRemoteConfig", ""},
    {"HostFirebaseConfig", "firebase_config"},
    {"TelemetryConfig", "telemetry"},
};

TEST_F(HostTest, TheRegistryHoldsEveryRecordAndTheProviderReadsThem) {
  const auto registry = Calmorren::Game::GameRegistry();
  std::vector<RegisteredRecord> registered;
  for (const auto& definition : registry->ConfigDefinitions())
    registered.push_back({definition.ConfigType().ShortName(), definition.Key(), definition.IsRequired()});
  // Order does not matter and further records are allowed, but each expected one must be present
  // with the same type name, key and required flag.
  EXPECT_THAT(registered, ::testing::IsSupersetOf(kRegisteredRecords));

  // The built-in document holds both; an unregistered record reads as none.
  const auto host = Calmorren::Game::Builder().Build();
  host->Initialize();
  using Calmorren::RemoteConfig::ConfigType;
  EXPECT_NE(host->Services().RemoteConfigProvider->GetRecord(ConfigType::Of<Calmorren::AppInfo::DebugConfig>()),
            nullptr);
  EXPECT_NE(host->Services().RemoteConfigProvider->GetRecord(
                ConfigType::Of<Calmorren::I2Loc::Proxy::Host::LocalizationConfigInfo>()),
            nullptr);
  // The host is a local and goes before the fixture's loop, so work begun by Initialize is given
  // its frames while the host still lives.
  loop_.StepFrames(60, 1.0 / 60.0);
}

// Keeps every event it is sent, in order of arrival, in a form that can be read after SendEvent
// has returned. The last element is therefore the latest event.
class RecordingSink final : public Calmorren::Analytics::IAnalyticsSink {
 public:
  void Initialize() override {}
  void SendEvent(Calmorren::Analytics::AnalyticsEvent& e) override { events.emplace_back(e); }
  std::vector<Calmorren::Analytics::AnalyticsEventProxy> events;
};

TEST_F(HostTest, EventsCarryTheDecorationsOfTheHostAndTheLastRunsMetadata) {
  // Stands for what an earlier run left behind. It has to be on disk before the host is built, so
  // that the first decorated event can already carry it.
  engine::WriteFileAtomically(folder_.path() / "App" / "MetaDataAnalytics.json",
                              R"({"screen_name": "MenuScreen", "round_ordinal": 3, "round_id": "r-3",
                                  "level_ordinal": 7, "level_id": "level_7", "game_type": "classic",
                                  "game_sub_type": "daily"})");
  const auto host = Calmorren::Game::Builder().Build();
  const auto sink = std::make_shared<RecordingSink>();
  // Added before Initialize, so events sent during start-up are recorded as well; the search for
  // the first decorated event relies on that.
  host->Services().Analytics->AddSinks({sink}, {"Global", "CoreEvent"});
  host->Initialize();
  host->Services().Analytics->SendScreenInteractionEvent("Settings", "SettingsScreen", "support");
  const auto text = [](const Calmorren::Analytics::AnalyticsMap& map, const std::string& key) {
    const auto* value = map.Find(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : "<none>";
  };
  // Only a 32-bit integer counts; a missing key or a number stored under another type gives -1,
  // which no check below expects.
  const auto number = [](const Calmorren::Analytics::AnalyticsMap& map, const std::string& key) {
    const auto* value = map.Find(key);
    return value && std::holds_alternative<std::int32_t>(*value) ? std::get<std::int32_t>(*value) : -1;
  };
  // The run's first decorated event already carries what the last run left.
  const auto first = std::ranges::find_if(
      sink->events, [](const auto& e) { return e.Payload && e.Payload->Contains("game_sub_type"); });
  // Events without a payload or without the key are skipped by the search. Stopping here when none
  // is left keeps the next line from dereferencing the end iterator.
  ASSERT_NE(first, sink->events.end());
  EXPECT_EQ(text(*first->Payload, "level_id"), "level_7") << first->Name;
  // The interaction was sent last, after start-up, so it is the final entry; the name check below
  // confirms it.
  const auto& event = sink->events.back();
  ASSERT_EQ(event.Name, "Screen_Interaction");
  ASSERT_TRUE(event.Payload);
  // The value comes from the stored metadata, not from the "SettingsScreen" passed to the call
  // above.
  EXPECT_EQ(text(event.Data, "screen_name"), "MenuScreen");
  EXPECT_EQ(text(event.Data, "game_type"), "classic");
  EXPECT_EQ(text(*event.Payload, "level_id"), "level_7");
  EXPECT_EQ(number(*event.Payload, "level_ordinal"), 7);
  // The stored round_ordinal of 3 reaches the payload under this longer key, whereas level_ordinal
  // keeps its name.
  EXPECT_EQ(number(*event.Payload, "game_round_ordinal"), 3);
  EXPECT_EQ(text(*event.Payload, "game_sub_type"), "daily");
  // The SDK's own decorators.
  EXPECT_EQ(number(event.Data, "session_number"), 1);
  EXPECT_TRUE(event.Data.Contains("app_version"));
  EXPECT_TRUE(event.Data.Contains("created_at"));

  host->Services().MetaDataAnalyticsSource->SetLevelId("level_8");
  // No frame is stepped between the setter and this read, so the new id must be on disk by the
  // time SetLevelId returns.
  const auto stored = nlohmann::json::parse(engine::ReadWholeFile(folder_.path() / "App" / "MetaDataAnalytics.json"));
  EXPECT_EQ(stored["level_id"], "level_8");
  loop_.StepFrames(60, 1.0 / 60.0);
}

TEST_F(HostTest, TheSupportDeskReportsTheZoneAndTheAppLanguage) {
  // Gives the device a language that differs from the app's; with both the same, the last check
  // could not tell which one was reported. It is set before the host is built.
  const engine::testing::CommandLineGuard device({"--device-locale=pt-BR"});
  const auto host = Calmorren::Game::Builder().Build();
  host->Initialize();
  const Calmorren::Zendesk::ZendeskFieldsProvider provider(
      Calmorren::Game::SupportDeskFieldSources(host->Services().AppInfoProvider, host->Services().DeviceInfoProvider));
  std::map<std::string, std::string> fields;
  // Copied into a map for lookup by name. Reading with at() throws on a missing field, which fails
  // the test instead of comparing an empty string.
  for (const auto& [name, value] : provider.GetFields()) fields[name] = value;
  EXPECT_EQ(fields.at("TimeZone"), engine::SystemInfo::TimeZoneDisplayName());
  EXPECT_EQ(fields.at("Region"), host->Services().AppInfoProvider->CurrentLanguageCode());
  EXPECT_NE(fields.at("Region"), host->Services().DeviceInfoProvider->LanguageCode())
      << "the app's language, not the device's";
  loop_.StepFrames(60, 1.0 / 60.0);
}

}  // namespace
}  // namespace app
