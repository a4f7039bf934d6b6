/*
 * Exercises AdjustAttributionManager in both directions. Analytics events passed to SendEvent
 * become tracked events or ad revenue on an AdjustSdk object, and attributions delivered by that
 * object are stored and announced. The fixture owns the config, token map, stored attribution, SDK
 * and logger, hands them to the manager in Make, and lets the tests read the results back from
 * them. The last two tests stand apart from the fixture: one validates the token maps, the other
 * builds the manager through AttributionComposer and reads the attribution from its file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "analytics/analytics_builder.h"
#include "analytics/fake_analytics_proxy.h"
#include "analytics/host/host_fakes.h"
#include "backend/attribution/adjust_attribution_manager.h"
#include "backend/attribution/attribution_composer.h"
#include "backend/identity/identity_fixture.h"
#include "backend/support/recording_logger.h"
#include "engine/prefs/scoped_data_folder.h"
#include "foundation/memory_data_sources.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::Attribution {
namespace {

using GameServer::Data::AttributionData;
using platform::adjust::AdjustAttribution;
using ::testing::ElementsAre;
using ::testing::Pair;

template <class T>
using MemorySource = Testing::CountingDataSource<T>;

// Load answers with whatever config_ holds at that moment and with ErrorCode::None even when it is
// empty, so a missing config shows up as an absent value and not as a load error.
class FixedSource final : public Data::IDataSource<AdjustConfig> {
 public:
  explicit FixedSource(std::optional<AdjustConfig> config) : config_(std::move(config)) {}
  UpdatedEvent& Updated() override { return updated_; }
  Data::ActionResult<AdjustConfig> Load() override { return {config_, Data::ErrorCode::None}; }
  // Public so that a test can swap the config between two Initialize calls on the same manager.
  std::optional<AdjustConfig> config_;

 private:
  UpdatedEvent updated_;
};

// Supplies the push token that the initialization test expects to find on the SDK. The other
// members do nothing or return defaults, and a permission request completes at once with false.
class FakePush final : public PushNotifications::IPushNotifications {
 public:
  engine::Subscription OnPushNotificationOpened(
      std::function<void(const PushNotifications::NotificationData&)>) override {
    return {};
  }
  engine::Event<PushNotifications::PermissionStatus>& OnPermissionStatusChanged() override { return status_; }
  std::optional<std::string> PushToken() const override { return "push-token"; }
  std::string UserId() const override { return "user"; }
  PushNotifications::PermissionStatus Status() const override { return {}; }
  void Init() override {}
  void SetupCategories(const std::vector<PushNotifications::CategoryRequest>&) override {}
  std::vector<std::string> ScheduleNotification(const PushNotifications::NotificationRequest&,
                                                const PushNotifications::NotificationTimeRequest&) override {
    return {};
  }
  void Cancel(const std::string&) override {}
  void CancelAll() override {}
  engine::Task<bool> AskForPermissionsAsync() override { return engine::Task<bool>::FromResult(false); }
  void OpenNativeNotificationSettings() override {}

 private:
  engine::Event<PushNotifications::PermissionStatus> status_;
};

// Gives the smallest config with which Initialize succeeds: a sandbox setup whose token sits in
// the Android field, the one the manager reads in these tests.
AdjustConfig DesktopConfig() {
  AdjustConfig config;
  config._androidAppToken = "apptoken";
  config._isSandboxEnabled = true;
  config._facebookAppId = "";
  return config;
}

class AttributionManagerTest : public ::testing::Test {
 protected:
  // Copies the current remote_ and stored_ pointers into the manager, so anything that replaces
  // those members has to run first. config_ is replaced here and kept, which lets a test edit it
  // afterwards.
  std::shared_ptr<AdjustAttributionManager> Make(std::optional<AdjustConfig> config = DesktopConfig()) {
    config_ = std::make_shared<FixedSource>(std::move(config));
    return std::make_shared<AdjustAttributionManager>(appInfo_, std::make_shared<FakePush>(),
                                                      AdjustAttributionManager::Sources{config_, remote_, stored_},
                                                      sdk_, logger_);
  }
  // Replaces the remote_ source instead of filling the existing one. It therefore has to be called
  // before Make: a manager built earlier would keep the old source, which has no map.
  void MapTokens(EventTokenMap tokens) {
    AdjustRemoteConfig remote;
    remote._androidTokenRemap = std::move(tokens);
    remote_ = std::make_shared<MemorySource<AdjustRemoteConfig>>(remote);
  }

  std::shared_ptr<Analytics::testing::FakeAppInfo> appInfo_ = std::make_shared<Analytics::testing::FakeAppInfo>();
  std::shared_ptr<FixedSource> config_;
  // Starts without any value, which is the "no token map" case. stored_ below starts with an empty
  // AttributionData instead, so the first delivery is compared with empty strings.
  std::shared_ptr<MemorySource<AdjustRemoteConfig>> remote_ = std::make_shared<MemorySource<AdjustRemoteConfig>>();
  std::shared_ptr<MemorySource<AttributionData>> stored_ =
      std::make_shared<MemorySource<AttributionData>>(AttributionData{});
  // Shared with the manager, so the tests can both inspect what it sent and deliver attributions
  // as the SDK would.
  std::shared_ptr<platform::adjust::AdjustSdk> sdk_ = std::make_shared<platform::adjust::AdjustSdk>();
  std::shared_ptr<Testing::RecordingLogger> logger_ = std::make_shared<Testing::RecordingLogger>();
};

// Creates the payload up front because the tests call event.Payload->Add directly, and that needs
// an engaged optional.
Analytics::AnalyticsEvent Event(std::string name) {
  Analytics::AnalyticsEvent event;
  event.Name = std::move(name);
  event.Payload.emplace();
  return event;
}

TEST_F(AttributionManagerTest, InitializeStartsTheSdkOnceWithTheAssetAndPlayerSettings) {
  const auto manager = Make();
  manager->Initialize();
  // The second call must leave the running SDK alone and only log "Already initialized", which is
  // checked at the end.
  manager->Initialize();
  ASSERT_TRUE(sdk_->started());
  const auto& config = *sdk_->config();
  EXPECT_EQ(config.appToken, "apptoken");
  EXPECT_EQ(config.environment, platform::adjust::AdjustEnvironment::Sandbox);
  EXPECT_EQ(config.externalDeviceId, "external");
  EXPECT_EQ(config.logLevel, platform::adjust::AdjustLogLevel::Error);
  EXPECT_TRUE(config.sendInBackground);
  EXPECT_TRUE(config.preinstallTracking);
  EXPECT_EQ(config.attConsentWaitingIntervalSeconds, 60);
  EXPECT_EQ(config.fbAppId, std::nullopt) << "an empty Facebook id is not passed on";
  EXPECT_THAT(sdk_->globalCallbackParameters(), ElementsAre(Pair("external_id", "external")));
  EXPECT_EQ(sdk_->pushToken(), "push-token");
  const auto id = manager->GetId();
  // The id is expected to be ready as soon as Initialize returns; no loop is pumped here.
  ASSERT_TRUE(id.IsCompletedSuccessfully());
  EXPECT_FALSE(id.Result().empty());
  EXPECT_TRUE(logger_->Has("info: Already initialized"));
}

// Walks one manager through three calls: no config, a config with a cleared token, then a good
// one. A failed call must leave no "initialized" mark behind, or the third call would be turned
// away and the SDK would never start.
TEST_F(AttributionManagerTest, AMissingAssetOrTokenLeavesItUninitialisedUntilAGoodCall) {
  const auto manager = Make(std::nullopt);
  manager->Initialize();
  EXPECT_TRUE(logger_->Contains("warning: Failed to initialize. Failed to load config\nPlease go to"));
  AdjustConfig noToken = DesktopConfig();
  noToken._androidAppToken.clear();
  config_->config_ = noToken;
  manager->Initialize();
  EXPECT_TRUE(logger_->Contains("warning: Failed to initialize. App token is not configured"));
  EXPECT_FALSE(sdk_->started());
  config_->config_ = DesktopConfig();
  manager->Initialize();
  EXPECT_TRUE(sdk_->started());
}

// The manager is never initialized here, so the warning comes from SendEvent itself and concerns
// the token map alone.
TEST_F(AttributionManagerTest, WithoutATokenMapNoEventIsTracked) {
  const auto manager = Make();
  auto event = Event("Game_End");
  manager->SendEvent(event);
  EXPECT_TRUE(sdk_->trackedEvents().empty());
  EXPECT_TRUE(logger_->Has("warning: Token remap config is not configured"));
}

TEST_F(AttributionManagerTest, AMappedEventCarriesOnlyThePresentForwardedDataKeys) {
  MapTokens({{"Game_End", "tok"}});
  const auto manager = Make();
  auto event = Event("Game_End");
  event.Data.Add("screen_name", std::string("Level"));
  // A key that is present but holds monostate counts as absent and must not reach the callback
  // parameters.
  event.Data.Add("argument_type", std::monostate{});
  event.Data.Add("game_type", std::int32_t{3});
  // "level" has a value but is not among the forwarded keys. Of the four entries added, two
  // survive: screen_name as "Level" and game_type, with the integer 3 turned into the text "3".
  event.Data.Add("level", std::int32_t{12});
  manager->SendEvent(event);
  // An event without a token is dropped with a verbose line, not a warning, because the map itself
  // exists.
  auto unmapped = Event("Game_Start");
  manager->SendEvent(unmapped);

  ASSERT_EQ(sdk_->trackedEvents().size(), 1u);
  const auto& tracked = sdk_->trackedEvents()[0];
  EXPECT_EQ(tracked.token, "tok");
  EXPECT_THAT(tracked.callbackParameters, ElementsAre(Pair("screen_name", "Level"), Pair("game_type", "3")));
  EXPECT_TRUE(logger_->Has("info: Send event: \"Game_End\" -> \"tok\""));
  EXPECT_TRUE(logger_->Has("verbose: No token found for event \"Game_Start\""));
}

TEST_F(AttributionManagerTest, AdImpressionsReportRevenueByMediationAndPlacement) {
  // Only the rewarded impression has a token. All three events below must report revenue, but just
  // one may also appear among the regular tracked events.
  MapTokens({{"Ad_Impression_Rewarded", "rew"}});
  const auto manager = Make();
  // Each row pairs the input with what the SDK should see. The mediation name selects the source,
  // for example "max" gives "applovin_max_sdk" and the unlisted "other" falls back to
  // "publisher_sdk", while the event name selects the placement.
  const struct {
    std::string name;
    std::string mediation;
    std::string source;
    std::string placement;
  } cases[] = {
      {"Ad_Impression_Rewarded", "max", "applovin_max_sdk", "rewardedVideo"},
      {"Ad_Impression_Interstitial", "ironsource", "ironsource_sdk", "interstitial"},
      {"Ad_Impression_Banner", "other", "publisher_sdk", "banner"},
  };
  for (const auto& c : cases) {
    auto event = Event(c.name);
    event.Payload->Add("mediation", c.mediation);
    event.Payload->Add("network", std::string("net"));
    event.Payload->Add("adunit", std::string("unit"));
    // The amount starts as a decimal text and must arrive as the double 0.0125. No currency is put
    // in the payload, yet "USD" is expected.
    event.Payload->Add("revenue", Analytics::Decimal("0.0125"));
    manager->SendEvent(event);
  }
  ASSERT_EQ(sdk_->trackedAdRevenues().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& revenue = sdk_->trackedAdRevenues()[i];
    EXPECT_EQ(revenue.source, cases[i].source) << cases[i].name;
    EXPECT_EQ(revenue.placement, cases[i].placement) << cases[i].name;
    EXPECT_EQ(revenue.network, "net");
    EXPECT_EQ(revenue.adUnit, "unit");
    EXPECT_DOUBLE_EQ(revenue.revenue, 0.0125);
    EXPECT_EQ(revenue.currency, "USD");
  }
  ASSERT_EQ(sdk_->trackedEvents().size(), 1u) << "the mapped impression is also a regular event";
  EXPECT_EQ(sdk_->trackedEvents()[0].token, "rew");
}

// The payload has the mediation but no network, ad unit or revenue. SendEvent lets the
// std::invalid_argument through to its caller, and nothing may have been tracked by then, so a
// half-filled revenue record never reaches the SDK.
TEST_F(AttributionManagerTest, AnImpressionWithoutItsRevenuePayloadFailsInsideTheSink) {
  const auto manager = Make();
  auto event = Event("Ad_Impression_Rewarded");
  event.Payload->Add("mediation", std::string("max"));
  EXPECT_THROW(manager->SendEvent(event), std::invalid_argument);
  EXPECT_TRUE(sdk_->trackedAdRevenues().empty());
}

TEST_F(AttributionManagerTest, APurchaseIsTrackedUnderThePurchaseTokenWithItsTransactionForDeduplication) {
  // The event's own name is mapped too, to "never". Getting "buy" proves that a purchase is looked
  // up under "iap_purchase" and not under the name it was sent with.
  MapTokens({{"iap_purchase", "buy"}, {"IAP_Purchase_Track_Revenue", "never"}});
  const auto manager = Make();
  auto event = Event("IAP_Purchase_Track_Revenue");
  event.Payload->Add("transaction_id", std::string("T-1"));
  event.Payload->Add("revenue", Analytics::Decimal("4.99"));
  event.Payload->Add("currency_iso_code", std::string("EUR"));
  manager->SendEvent(event);
  ASSERT_EQ(sdk_->trackedEvents().size(), 1u);
  const auto& tracked = sdk_->trackedEvents()[0];
  EXPECT_EQ(tracked.token, "buy");
  EXPECT_EQ(tracked.deduplicationId, "T-1");
  // An absent revenue becomes 0 here, so it fails the comparison with 4.99 instead of
  // dereferencing an empty optional.
  EXPECT_DOUBLE_EQ(tracked.revenue.value_or(0), 4.99);
  EXPECT_EQ(tracked.currency, "EUR");
  EXPECT_TRUE(tracked.callbackParameters.empty());
}

// Delivers three attributions to one manager. The first differs from the empty stored data and is
// saved, the second changes only the tracker name and is ignored, and the third changes the
// campaign and is announced again.
TEST_F(AttributionManagerTest, OnlyANewSourceOrCampaignIsSavedAndAnnounced) {
  const auto manager = Make();
  // Needed before any delivery, since Initialize is what starts the SDK with the manager's
  // settings.
  manager->Initialize();
  std::vector<AttributionData> announced;
  const auto subscription =
      manager->AttributionChanged().Subscribe([&](const AttributionData& data) { announced.push_back(data); });

  AdjustAttribution first;
  first.network = "net";
  first.campaign = "camp";
  first.trackerName = "tracker";
  first.costAmount = 0.5;
  sdk_->DeliverAttribution(first);
  AdjustAttribution sameButTracker = first;
  sameButTracker.trackerName = "other tracker";
  sdk_->DeliverAttribution(sameButTracker);

  ASSERT_EQ(announced.size(), 1u);
  // Counts writes, not just values: the second delivery must not cause a save even though its
  // tracker name differs.
  EXPECT_EQ(stored_->saves, 1);
  const AttributionData stored = manager->Attribution();
  EXPECT_EQ(stored.MediaSource, "net");
  EXPECT_EQ(stored.Campaign, "camp");
  // Raw holds just the fields that were set, in key order and as text, so costAmount 0.5 becomes
  // "0.5". TrackerName is still "tracker", which shows that the ignored delivery did not overwrite
  // it.
  EXPECT_THAT(*stored.Raw, ElementsAre(Pair("Campaign", "camp"), Pair("CostAmount", "0.5"), Pair("Network", "net"),
                                       Pair("TrackerName", "tracker")));
  EXPECT_TRUE(logger_->Has("info: Attribution data changed \"\" -> \"net\", \"\" -> \"camp\""));

  AdjustAttribution newCampaign = first;
  newCampaign.campaign = "camp2";
  sdk_->DeliverAttribution(newCampaign);
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_EQ(manager->Attribution().Campaign, "camp2");
}

// An empty iOS map and an Android map left at its default both count as missing. The two errors
// are reported together, iOS first, so validation does not stop at the first one.
TEST(AdjustRemoteConfigTest, BothTokenMapsMustHoldEntries) {
  AdjustRemoteConfig config;
  config._iosTokenRemap = EventTokenMap{};
  const auto result = Validation::Validate(config);
  ASSERT_TRUE(result.IsError());
  EXPECT_THAT(*result.Errors(), ElementsAre("IosTokenRemap is null or empty", "AndroidTokenRemap is null or empty"));
  config._iosTokenRemap = EventTokenMap{{"a", "b"}};
  config._androidTokenRemap = EventTokenMap{{"a", "b"}};
  EXPECT_FALSE(Validation::Validate(config).IsError());
}

// The composer's file-backed manager, as the hub opens it.
TEST(AttributionComposerTest, TheHubStartsTheManagerAndAFirstAttributionLandsInItsFile) {
  // Declared first so that it is destroyed last and the data folder outlives the composer that
  // writes into it.
  engine::testing::ScopedDataFolder folder;
  const auto appInfo = std::make_shared<Analytics::testing::FakeAppInfo>();
  const auto remote = std::make_shared<Analytics::testing::FakeRemoteConfigProvider>();
  auto hub = Analytics::AnalyticsBuilder(std::make_shared<Analytics::testing::FakeAnalyticsProxy>()).Build();
  const auto sdk = std::make_shared<platform::adjust::AdjustSdk>();
  // Has to be built before hub->Init(), because starting the hub is what initializes the
  // composer's manager and, through it, the SDK.
  AttributionComposer composer(remote, appInfo, nullptr, Logging::LoggerFactory::Default(), *hub, sdk);
  hub->Init();
  ASSERT_TRUE(sdk->started()) << "the built-in asset names a token";

  AdjustAttribution attribution;
  attribution.network = "organic";
  sdk->DeliverAttribution(attribution);
  // Reads the file straight after the delivery, so the save has to be finished by the time
  // DeliverAttribution returns.
  const auto stored = nlohmann::json::parse(Testing::ReadFile(folder.path() / AttributionComposer::kDataPath));
  EXPECT_EQ(stored["media_source"], "organic");
  EXPECT_EQ(composer.AttributionManager()->Attribution().MediaSource, "organic");
}

}  // namespace
}  // namespace Calmorren::Attribution
