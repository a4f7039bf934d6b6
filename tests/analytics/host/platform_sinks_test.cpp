/*
 * Pins down what the Firebase, AppsFlyer and Adjust sinks pass to their SDKs: which events get
 * through, under which names and with which data. Firebase sinks share a FirebaseInitializer that
 * runs the dependency check and start-up, and the results are read from a fake SDK's event and
 * call logs. The other two sinks speak to a fake proxy that lists its calls. In these tests a sink
 * is initialised before it is expected to forward events. The preprocessor that narrows events to
 * Firebase sinks and the call log's file output are covered as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/fake_analytics_proxy.h"
#include "analytics/host/adjust_analytics_sink.h"
#include "analytics/host/apps_flyer_analytics_sink.h"
#include "analytics/host/firebase_analytics_sink.h"
#include "analytics/host/firebase_only_preprocessor.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Analytics {
namespace {

using platform::firebase::DependencyStatus;
using platform::firebase::FirebaseAnalytics;
using platform::firebase::Parameter;
using ::testing::ElementsAre;
using testing::FakeAnalyticsProxy;
using LoggedEvent = FirebaseAnalytics::LoggedEvent;

// Leaves everything but the name at its default, so a test adds just the fields that matter to it.
AnalyticsEvent Named(std::string name) {
  AnalyticsEvent event;
  event.Name = std::move(name);
  return event;
}

class FirebaseSinkTest : public ::testing::Test {
 protected:
  // Uses the present proxy_ and initializer_. Replacing firebase_ alone has no effect on new
  // sinks, because initializer_ still holds the earlier object.
  std::shared_ptr<FirebaseAnalyticsSink> MakeSink() {
    return std::make_shared<FirebaseAnalyticsSink>(proxy_, initializer_, logger_);
  }

  std::shared_ptr<FakeAnalyticsProxy> proxy_ = std::make_shared<FakeAnalyticsProxy>();
  std::shared_ptr<FirebaseAnalytics> firebase_ = std::make_shared<FirebaseAnalytics>();
  std::shared_ptr<Logging::ILogger<>> logger_ = Logging::LoggerFactory::Default().GetLogger({"KVRSDK", "Analytics"});
  // Has to stay below firebase_ and logger_: members are built in declaration order and this one
  // takes both.
  std::shared_ptr<FirebaseInitializer> initializer_ = std::make_shared<FirebaseInitializer>(firebase_, logger_);
};

TEST_F(FirebaseSinkTest, AdaptsNamesToTheSdkRules) {
  // Hyphens, brackets and spaces each turn into one underscore, and names end at 40 characters.
  // The last case has 39 letters plus three more characters, 42 in all; the cut keeps just the
  // first of the three, as an underscore.
  const struct {
    std::string name;
    std::string sent;
  } cases[] = {
      {"Shop-Open[Big]", "Shop_Open_Big_"},
      {"Game End", "Game_End"},
      {std::string(45, 'a'), std::string(40, 'a')},
      {std::string(39, 'b') + "-[c", std::string(39, 'b') + "_"},
  };
  auto sink = MakeSink();
  sink->Initialize();
  for (const auto& c : cases) {
    auto event = Named(c.name);
    sink->SendEvent(event);
  }
  // Stops the test on a wrong count, since the loop below indexes the log by case number.
  ASSERT_EQ(firebase_->loggedEvents().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(firebase_->loggedEvents()[i].name, cases[i].sent);
}

TEST_F(FirebaseSinkTest, AllowListPassesOnlyItsNamesAndNoListPassesAll) {
  // An absent list and an empty one mean opposite things: std::nullopt lets both events pass, an
  // empty set lets none pass.
  const struct {
    std::string label;
    std::optional<std::set<std::string>> allowlist;
    std::vector<std::string> passed;
  } cases[] = {
      {"no list", std::nullopt, {"Game_Start", "Game_End"}},
      {"one name", std::set<std::string>{"Game_End"}, {"Game_End"}},
      {"empty list", std::set<std::string>{}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A new SDK starts with an empty log, and it needs a new initializer because the old one is
    // tied to the previous SDK. The allow list is also set before the sink is made and
    // initialised.
    firebase_ = std::make_shared<FirebaseAnalytics>();
    initializer_ = std::make_shared<FirebaseInitializer>(firebase_, logger_);
    proxy_->firebaseConfig.EventAllowlist = c.allowlist;
    auto sink = MakeSink();
    sink->Initialize();
    for (const char* name : {"Game_Start", "Game_End"}) {
      auto event = Named(name);
      sink->SendEvent(event);
    }
    std::vector<std::string> passed;
    for (const auto& logged : firebase_->loggedEvents()) passed.push_back(logged.name);
    EXPECT_EQ(passed, c.passed);
  }
}

TEST_F(FirebaseSinkTest, PayloadBecomesTypedParametersAndDataIsNotSent) {
  auto sink = MakeSink();
  sink->Initialize();
  auto event = Named("Level_End");
  // Data is filled to show that it stays behind; the parameters come from the payload.
  event.Data.Add("screen_name", std::string("Lobby"));
  event.Payload.emplace();
  // The integer 12 widens to 64 bits, true becomes the text "True", and 0.5f is exact in binary,
  // so it equals the double 0.5. The nested map and the empty value have no parameter form here
  // and are left out, while 1 << 40 (1099511627776) shows that large integers are not cut to 32
  // bits.
  event.Payload->Add("score", std::int32_t{12});
  event.Payload->Add("won", true);
  event.Payload->Add("ratio", 0.5f);
  event.Payload->Add("tag", std::string("x"));
  event.Payload->Add("obj", IntMap{{"a", 1}});
  event.Payload->Add("gone", std::monostate{});
  event.Payload->Add("big", std::int64_t{1} << 40);
  sink->SendEvent(event);
  EXPECT_THAT(firebase_->loggedEvents(),
              ElementsAre(LoggedEvent{
                  "Level_End",
                  {Parameter{"score", std::int64_t{12}}, Parameter{"won", std::string("True")}, Parameter{"ratio", 0.5},
                   Parameter{"tag", std::string("x")}, Parameter{"big", std::int64_t{1} << 40}}}));
}

TEST_F(FirebaseSinkTest, NothingReachesTheSdkWhileItsDependenciesAreMissing) {
  // The check can end badly in two ways, by reporting a missing dependency or by throwing; both
  // must leave the SDK untouched.
  const struct {
    std::string label;
    std::function<void(FirebaseAnalytics&)> arrange;
  } cases[] = {
      {"unavailable", [](FirebaseAnalytics& f) { f.SetDependencyStatus(DependencyStatus::UnavailableMissing); }},
      {"check throws", [](FirebaseAnalytics& f) { f.SetDependencyCheckFailure("no play services"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto firebase = std::make_shared<FirebaseAnalytics>();
    // Arranged before the initializer exists, so its check already meets the failure.
    c.arrange(*firebase);
    auto initializer = std::make_shared<FirebaseInitializer>(firebase, logger_);
    FirebaseAnalyticsSink sink(proxy_, initializer, logger_);
    sink.Initialize();
    auto event = Named("Game_End");
    sink.SendEvent(event);
    sink.SetUserProperty("k", "v");
    // The static senders bypass the sink instance, so they have to respect the failed start-up
    // through the initializer.
    FirebaseAnalyticsSink::SendAdRevenue(*initializer, "max", "net", "unit", "banner", 0.1);
    // Even when the check threw, Init gives a plain false. The call list then holds a single
    // entry, so this further Init did not repeat the check.
    EXPECT_FALSE(initializer->Init().Result());
    EXPECT_THAT(firebase->calls().lines(), ElementsAre("CheckAndFixDependenciesAsync"));
  }
}

TEST_F(FirebaseSinkTest, OneCheckAndOneStartUpServeEverySinkOfTheProcess) {
  // Keeps the check pending, so that both sinks and the direct Init call arrive while it is still
  // running.
  firebase_->HoldDependencyCheck();
  auto first = MakeSink();
  auto second = MakeSink();
  first->Initialize();
  second->Initialize();
  const auto waiting = initializer_->Init();
  auto early = Named("App_Start");
  first->SendEvent(early);  // before the check ends: lost for the SDK
  EXPECT_FALSE(waiting.IsCompleted());
  firebase_->ReleaseDependencyCheck();
  // The release completes the earlier Init task with true. The list below has one check and one
  // enabling call for three requests, and App_Start is absent because early events are not queued.
  EXPECT_TRUE(waiting.Result());
  auto later = Named("Game_End");
  second->SendEvent(later);
  EXPECT_THAT(firebase_->calls().lines(),
              ElementsAre("CheckAndFixDependenciesAsync", "SetAnalyticsCollectionEnabled true", "LogEvent Game_End"));
}

TEST_F(FirebaseSinkTest, AuthorisedAdvertisingIdIsReportedOnce) {
  auto sink = MakeSink();
  sink->Initialize();
  MakeSink()->Initialize();  // a second instance does not subscribe again
  // This raise logs the opt-in, and the one after authorisation is withdrawn adds nothing. Had the
  // second sink subscribed too, the event would appear twice.
  proxy_->idfaUpdated.Raise();
  proxy_->idfaAuthorized = false;
  proxy_->idfaUpdated.Raise();
  EXPECT_THAT(firebase_->loggedEvents(), ElementsAre(LoggedEvent{"user_att_opt_in", {}}));
}

TEST_F(FirebaseSinkTest, AdRevenueGoesOutUnderTheSdkNames) {
  // Needed for the start-up alone: the senders below take the initializer and no sink.
  MakeSink()->Initialize();
  // This one call yields the first six events, indexes 0 to 5; the next two calls yield one event
  // each, at 6 and 7.
  FirebaseAnalyticsSink::SendAdRevenue(*initializer_, "max", "applovin", "u1", "banner", 0.25);
  FirebaseAnalyticsSink::SendCcrtCumulativeEvent(*initializer_, "max", "applovin", "u1", "banner", 0.25, 1.0);
  FirebaseAnalyticsSink::SendCctrEvent(*initializer_, "max", "applovin", "u1", "banner", 0.25, 2.5);
  std::vector<std::string> names;
  for (const auto& event : firebase_->loggedEvents()) names.push_back(event.name);
  EXPECT_THAT(names, ElementsAre("client_ad_revenue", "client_ad_revenue_2", "client_ad_revenue_3",
                                 "client_ad_revenue_4", "client_ad_revenue_5", "ad_impression", "ccrtcumulative",
                                 "CustomClientRevenueThresholdReached"));
  // Checked in full on the first event; for the two threshold events only the last parameter,
  // their own running amount, is compared.
  const std::vector<Parameter> common{{"ad_platform", std::string("max")},
                                      {"ad_source", std::string("applovin")},
                                      {"ad_unit_name", std::string("u1")},
                                      {"ad_format", std::string("banner")},
                                      {"value", 0.25},
                                      {"currency", std::string("USD")}};
  EXPECT_EQ(firebase_->loggedEvents()[0].parameters, common);
  EXPECT_EQ(firebase_->loggedEvents()[6].parameters.back(), (Parameter{"revenue", 1.0}));
  EXPECT_EQ(firebase_->loggedEvents()[7].parameters.back(), (Parameter{"cumulative_revenue", 2.5}));
}

TEST_F(FirebaseSinkTest, FirebaseOnlyEventsKeepOnlyTheFirebaseSinkInEveryCategory) {
  auto firebaseSink = MakeSink();
  auto adjust = std::make_shared<AdjustAnalyticsSink>(proxy_);
  auto event = Named("Ad_Revenue");
  // The null entry checks that filtering copes with an empty slot.
  event.Sinks.GetOrAdd("Global") = {adjust, firebaseSink, nullptr};
  event.Sinks.GetOrAdd("Ads") = {adjust};
  FirebaseOnlyPreprocessor preprocessor;
  // Without the "FirebaseOnly" category the lists stay as they are, so all three entries remain,
  // null included.
  auto plain = event;
  preprocessor.ProcessEvent(plain);
  EXPECT_EQ(plain.Sinks.Find("Global")->size(), 3u);

  event.Categories = std::vector<std::string>{"Global", "FirebaseOnly"};
  // Taken before filtering and checked afterwards: narrowing one event must not reach a copy of
  // its sink map, or later events would lose their sinks.
  const auto hubSinks = event.Sinks;
  preprocessor.ProcessEvent(event);
  EXPECT_THAT(*event.Sinks.Find("Global"), ElementsAre(firebaseSink));
  // The category keeps its key with an empty list, so Find still returns something to dereference.
  EXPECT_TRUE(event.Sinks.Find("Ads")->empty());
  EXPECT_EQ(hubSinks.Find("Global")->size(), 3u);

  // The next events carry the same map, or one with other sinks: each gets
  // its own map filtered.
  auto next = Named("Ad_Revenue");
  next.Categories = event.Categories;
  next.Sinks = hubSinks;
  preprocessor.ProcessEvent(next);
  EXPECT_THAT(*next.Sinks.Find("Global"), ElementsAre(firebaseSink));
  auto otherSink = MakeSink();
  next.Sinks = hubSinks;
  // Adds another Firebase sink beside Adjust. It survives the filter, so the choice does not hang
  // on one particular instance, and a result from the earlier map is not reused for this one.
  next.Sinks.GetOrAdd("Ads").push_back(otherSink);
  preprocessor.ProcessEvent(next);
  EXPECT_THAT(*next.Sinks.Find("Global"), ElementsAre(firebaseSink));
  EXPECT_THAT(*next.Sinks.Find("Ads"), ElementsAre(otherSink));
}

TEST(SdkCallLogTest, WritesEveryCallToItsFileForAPerson) {
  engine::testing::ScopedDataFolder folder;
  FirebaseAnalytics firebase;
  // Logged before a file is attached, yet expected in it: WriteTo also writes out the calls made
  // so far. Strings are quoted in the file and numbers are not.
  firebase.LogEvent("before");
  firebase.calls().WriteTo(folder.path() / "firebase_calls.log");
  firebase.LogEvent("Game_End", {{"level", std::int64_t{3}}, {"tag", std::string("x")}});
  EXPECT_EQ(engine::ReadWholeFile(folder.path() / "firebase_calls.log"),
            "LogEvent before\nLogEvent Game_End level=3 tag=\"x\"\n");
}

class AppsFlyerSinkTest : public ::testing::Test {
 protected:
  std::shared_ptr<FakeAnalyticsProxy> proxy_ = std::make_shared<FakeAnalyticsProxy>();
  std::shared_ptr<ProcessOnce> startup_ = std::make_shared<ProcessOnce>();
  // Declared last because it is built from proxy_ and startup_; sharing startup_ with another sink
  // stands for sharing one process.
  AppsFlyerAnalyticsSink sink_{proxy_, startup_};
};

TEST_F(AppsFlyerSinkTest, AdaptsNames) {
  // Inner spaces become underscores, apostrophes vanish, and spaces or underscores at the ends are
  // trimmed. A name made of nothing else, such as "_ _", ends up empty.
  const std::pair<std::string, std::string> cases[] = {
      {"_Shop Open_", "Shop_Open"}, {"  Player's Choice ", "Players_Choice"}, {"Game_End", "Game_End"}, {"_ _", ""}};
  for (const auto& [name, adapted] : cases) EXPECT_EQ(AppsFlyerAnalyticsSink::AdaptName(name), adapted) << name;
}

TEST_F(AppsFlyerSinkTest, WhitelistTextPassesListedNamesInTheirOwnCase) {
  // The trailing comma leaves an empty piece in the list. Even so, the event "__" further down
  // does not reach the proxy.
  proxy_->config.AppsflyerEventWhitelist = "game_end,level_up,";
  sink_.Initialize();
  EXPECT_EQ(sink_.EventWhitelist(), (std::set<std::string>{"game_end", "level_up", ""}));
  // Matching ignores case but sending does not change it: Game_End passes through "game_end" and
  // goes out as Game_End. Shop_Open is not listed yet, so it is held back here.
  for (const char* name : {"Game_End", "_Shop Open_", "__"}) {
    auto event = Named(name);
    sink_.SendEvent(event);
  }
  proxy_->config.AppsflyerEventWhitelist = "shop_open";
  // A repeated Initialize reads the config again without starting the SDK a second time, hence the
  // single InitAppsFlyer.
  sink_.Initialize();  // text pieces add to the list
  auto shop = Named("_Shop Open_");
  sink_.SendEvent(shop);
  EXPECT_THAT(proxy_->calls, ElementsAre("InitAppsFlyer", "AppsFlyer Game_End", "AppsFlyer Shop_Open"));
}

TEST_F(AppsFlyerSinkTest, AllowListArrayReplacesTheListAndStartUpRunsOncePerProcess) {
  proxy_->config.AppsflyerEventWhitelist = "game_end";
  sink_.Initialize();
  // The text setting still says "game_end", but once the array has a value the list becomes
  // exactly its contents.
  proxy_->config.AppsflyerEventAllowlist = {"level_up"};
  // Shares startup_ with sink_, so three Initialize calls on two instances start the SDK once.
  AppsFlyerAnalyticsSink second(proxy_, startup_);
  second.Initialize();
  sink_.Initialize();
  EXPECT_EQ(sink_.EventWhitelist(), (std::set<std::string>{"level_up"}));
  EXPECT_THAT(proxy_->calls, ElementsAre("InitAppsFlyer"));
}

TEST_F(AppsFlyerSinkTest, PurchasesCarryTheirRevenueAndFailWithoutIt) {
  proxy_->config.AppsflyerEventAllowlist = {"iap_purchase"};
  sink_.Initialize();
  auto purchase = Named("IAP_Purchase");
  // This category adds a purchase call ahead of the ordinary event, so one SendEvent makes two
  // proxy calls.
  purchase.Categories = std::vector<std::string>{"AppFlyerPurchase"};
  purchase.Data.Add("currencyIsoCode", std::string("EUR"));
  purchase.Data.Add("revenue", Decimal("4.99"));
  purchase.Data.Add("contentType", std::string("coins"));
  sink_.SendEvent(purchase);
  EXPECT_THAT(proxy_->calls,
              ElementsAre("InitAppsFlyer", "AppsFlyerPurchase EUR 4.99 coins", "AppsFlyer IAP_Purchase"));

  auto noRevenue = purchase;
  noRevenue.Data = {};
  noRevenue.Data.Add("currencyIsoCode", std::string("EUR"));
  // The same amount as a double is rejected: the revenue must be a Decimal, and a wrong type
  // counts as missing revenue.
  noRevenue.Data.Add("revenue", 4.99);
  noRevenue.Data.Add("contentType", std::string("coins"));
  EXPECT_THROW(sink_.SendEvent(noRevenue), std::invalid_argument);
  // Has the category but no data at all, which throws as well.
  auto missing = Named("IAP_Purchase");
  missing.Categories = purchase.Categories;
  EXPECT_THROW(sink_.SendEvent(missing), std::invalid_argument);
}

TEST(AdjustSinkTest, ForwardsEveryEventWithItsPresentScreenAndArgumentData) {
  auto proxy = std::make_shared<FakeAnalyticsProxy>();
  AdjustAnalyticsSink sink(proxy);
  sink.Initialize();
  sink.Initialize();
  // Two calls on the first sink give one InitAdjust and this separate instance gives another,
  // unlike AppsFlyer, whose start-up is shared.
  AdjustAnalyticsSink(proxy).Initialize();  // once per instance
  auto event = Named("Game_End");
  event.Data.Add("screen_name", std::string("Level"));
  // An empty value counts as absent, so the key is dropped instead of being sent as blank text.
  // The number 7 is sent as "7", and session_number is not among the forwarded keys.
  event.Data.Add("argument_type", std::monostate{});
  event.Data.Add("argument_value", std::int32_t{7});
  event.Data.Add("session_number", std::int32_t{2});
  sink.SendEvent(event);
  EXPECT_THAT(proxy->calls, ElementsAre("InitAdjust", "InitAdjust"));
  ASSERT_EQ(proxy->adjustEvents.size(), 1u);
  EXPECT_EQ(proxy->adjustEvents[0].first, "Game_End");
  EXPECT_EQ(proxy->adjustEvents[0].second,
            (std::map<std::string, std::string>{{"screen_name", "Level"}, {"argument_value", "7"}}));
}

}  // namespace
}  // namespace Calmorren::Analytics
