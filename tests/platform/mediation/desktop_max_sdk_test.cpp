/*
 * Drives the desktop ad SDK on a loop stepped in fixed frames and checks which callbacks come, in
 * what order and after which delay. The fixture subscribes to the SDK's events and turns them into
 * short strings; a test asks for an ad, runs some time and takes the strings written since. Some
 * tests build a second SDK on the same loop to see initialisation, windowed closing or
 * destruction. The last ones need no loop: they parse scenario documents and look up error codes.
 */
#include "platform/mediation/desktop_max_sdk.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/render_system.h"
#include "engine/runtime/log.h"

namespace platform::mediation {
namespace {

constexpr double kFrame = 0.05;

// In frames of 0.05 s, initialisation takes 2 frames, a load 4, a show 20 and a banner refresh 40.
// Tests wait somewhat longer than the latency, such as 0.3 s for a load of 0.2 s, so the exact
// frame of an answer does not matter.
MaxScenario Quick() {
  MaxScenario scenario;
  scenario.InitLatency = 0.1;
  scenario.LoadLatency = 0.2;
  scenario.ShowSeconds = 1;
  scenario.RewardedCloseAfter = 0.3;
  scenario.ExpirySeconds = 5;
  scenario.BannerRefreshSeconds = 2;
  return scenario;
}

// The stand-in on a controlled clock, every callback written down.
class DesktopMaxSdkTest : public ::testing::Test {
 protected:
  DesktopMaxSdkTest() {
    // Both helpers return a callback that holds its own copies of this and the label, because the
    // helpers are gone once the constructor ends. An entry reads like "loaded a AppLovin"; without
    // ad info the network is left out.
    const auto ad = [this](const char* what) {
      return [this, what](const std::string& id, const std::optional<MaxAdInfo>& info) {
        seen.push_back(std::string(what) + " " + id + (info ? " " + info->NetworkName : ""));
      };
    };
    const auto error = [this](const char* what) {
      return [this, what](const std::string& id, const MaxErrorInfo& info) {
        seen.push_back(std::string(what) + " " + id + " " + std::to_string(info.Code));
      };
    };
    // A braced list needs one element type, so the rewarded callbacks are cast to the type they
    // share with the interstitial ones.
    for (auto* callbacks : {&sdk.Interstitial, static_cast<MaxFullscreenCallbacks*>(&sdk.Rewarded)}) {
      subscriptions.push_back(callbacks->OnAdLoadedEvent.Subscribe(ad("loaded")));
      subscriptions.push_back(callbacks->OnAdLoadFailedEvent.Subscribe(error("load failed")));
      subscriptions.push_back(callbacks->OnAdDisplayFailedEvent.Subscribe(error("display failed")));
      subscriptions.push_back(callbacks->OnAdRevenuePaidEvent.Subscribe(ad("revenue")));
      subscriptions.push_back(callbacks->OnAdClickedEvent.Subscribe(ad("clicked")));
      subscriptions.push_back(callbacks->OnAdHiddenEvent.Subscribe(ad("hidden")));
    }
    subscriptions.push_back(sdk.Rewarded.OnAdReceivedRewardEvent.Subscribe(
        [this](const std::string& id, const MaxReward&) { seen.push_back("reward " + id); }));
    subscriptions.push_back(sdk.Banner.OnAdLoadedEvent.Subscribe(ad("banner loaded")));
    subscriptions.push_back(sdk.Banner.OnAdLoadFailedEvent.Subscribe(error("banner failed")));
    subscriptions.push_back(sdk.OnSdkInitializedEvent.Subscribe([this] { seen.push_back("initialized"); }));
    // Initialisation is over and its entry cleared before a test body starts, so tests begin with
    // a ready SDK and an empty list.
    sdk.InitializeSdk(std::nullopt);
    Run(0.2);
    seen.clear();
  }

  // Adding a half rounds to the nearest frame. In floating point 0.3 / 0.05 comes out just below
  // 6, and plain truncation would run 5 frames.
  void Run(double seconds) { loop.StepFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
  // Empties the list while returning it, so a check sees just the callbacks since the previous
  // Take.
  std::vector<std::string> Take() { return std::exchange(seen, {}); }

  engine::LogCapture log;
  engine::PlayerLoop loop;
  DesktopMaxSdk sdk{loop, Quick(), true};
  std::vector<std::string> seen;
  // Declared last and so destroyed first, while the SDK and the list that the callbacks write to
  // still exist.
  std::vector<engine::Subscription> subscriptions;
};

TEST_F(DesktopMaxSdkTest, InitialisationAnswersOnALaterFrameAfterItsLatency) {
  DesktopMaxSdk late(loop, Quick(), true);
  bool initialized = false;
  const auto done = late.OnSdkInitializedEvent.Subscribe([&] { initialized = true; });
  late.InitializeSdk(std::vector<std::string>{"a", "b"});
  EXPECT_FALSE(initialized) << "never inside the call";
  // One frame is half of the 0.1 s latency; the three after it bring the total to 0.2 s.
  Run(0.05);
  EXPECT_FALSE(initialized);
  Run(0.15);
  EXPECT_TRUE(initialized);
  EXPECT_EQ(late.Calls(), std::vector<std::string>{"InitializeSdk([a,b])"});
}

struct FillCase {
  const char* name;
  MaxAdOutcome outcome;
  std::optional<std::string> floor;
  std::string answer;
};

// Revenue is for one show and the floor for a thousand: 0.004 * 1000 = 4, so a floor of 4 still
// fills while 4.5 answers 204, no fill.
TEST_F(DesktopMaxSdkTest, AUnitFillsAsScriptedUnlessItsFloorIsAboveItsPrice) {
  for (const FillCase& c : {
           FillCase{"no floor", {true, "Vungle", 0.001, "c"}, std::nullopt, "loaded u Vungle"},
           FillCase{"floor at the price", {true, "Vungle", 0.004, "c"}, "4", "loaded u Vungle"},
           FillCase{"floor above the price", {true, "Vungle", 0.004, "c"}, "4.5", "load failed u 204"},
           FillCase{"no fill", {false, "Vungle", 0.004, "c"}, std::nullopt, "load failed u 204"},
       }) {
    SCOPED_TRACE(c.name);
    DesktopMaxSdk fresh(loop, Quick(), true);
    fresh.InitializeSdk(std::nullopt);
    Run(0.2);
    fresh.SetOutcome("u", c.outcome);
    if (c.floor) fresh.SetInterstitialExtraParameter("u", MaxSdk::kCpmFloorKey, *c.floor);
    std::string answer;
    const auto loaded =
        fresh.Interstitial.OnAdLoadedEvent.Subscribe([&](const std::string& id, const std::optional<MaxAdInfo>& ad) {
          answer = "loaded " + id + " " + ad->NetworkName;
        });
    const auto failed =
        fresh.Interstitial.OnAdLoadFailedEvent.Subscribe([&](const std::string& id, const MaxErrorInfo& error) {
          answer = "load failed " + id + " " + std::to_string(error.Code);
        });
    fresh.LoadInterstitial("u");
    Run(0.1);
    EXPECT_EQ(answer, "") << "after its latency only";
    Run(0.2);
    EXPECT_EQ(answer, c.answer);
  }
}

TEST_F(DesktopMaxSdkTest, ALoadedAdIsReadyUntilShownOrExpired) {
  sdk.LoadInterstitial("a");
  sdk.LoadRewardedAd("b");
  EXPECT_FALSE(sdk.IsInterstitialReady("a"));
  Run(0.3);
  EXPECT_TRUE(sdk.IsInterstitialReady("a"));
  EXPECT_TRUE(sdk.IsRewardedAdReady("b"));
  EXPECT_FALSE(sdk.IsRewardedAdReady("a")) << "each format its own";
  sdk.ShowRewardedAd("b", std::nullopt, std::nullopt);
  EXPECT_FALSE(sdk.IsRewardedAdReady("b")) << "shown";
  // The interstitial loaded about 0.2 s after its request and lasts 5 s; this run ends 5.3 s after
  // the request.
  Run(5);
  EXPECT_FALSE(sdk.IsInterstitialReady("a")) << "expired";
}

TEST_F(DesktopMaxSdkTest, AShowPaysThenClicksThenRewardsThenHides) {
  MaxAdOutcome clicking;
  clicking.Click = true;
  sdk.SetOutcome("v", clicking);
  sdk.LoadRewardedAd("v");
  Run(0.3);
  Take();
  sdk.ShowRewardedAd("v", std::nullopt, std::nullopt);
  ASSERT_NE(sdk.Showing(), nullptr);
  EXPECT_TRUE(Take().empty()) << "never inside the call";
  // Halfway through the 1 s show the revenue and the click are out, but the reward still waits for
  // the end.
  Run(0.5);
  EXPECT_EQ(Take(), (std::vector<std::string>{"revenue v AppLovin", "clicked v AppLovin"}));
  Run(0.6);
  EXPECT_EQ(Take(), (std::vector<std::string>{"reward v", "hidden v AppLovin"})) << "watched, it closed itself";
  EXPECT_EQ(sdk.Showing(), nullptr);
}

TEST_F(DesktopMaxSdkTest, ARewardedVideoClosedBeforeItsEndPaysNothing) {
  sdk.LoadRewardedAd("v");
  Run(0.3);
  sdk.ShowRewardedAd("v", std::nullopt, std::nullopt);
  // A rewarded ad may close after 0.3 s. This run stops at 0.2 s, the next at 0.5 s, which is past
  // that point but before the end at 1 s.
  Run(0.2);
  EXPECT_FALSE(sdk.CloseAd()) << "not before it may be closed";
  Run(0.3);
  ASSERT_NE(sdk.Showing(), nullptr);
  ASSERT_TRUE(sdk.Showing()->Closable);
  ASSERT_GT(sdk.Showing()->Remaining, 0);
  Take();
  // No frame runs between the close and the Take below, so the hidden callback has to come inside
  // CloseAd.
  EXPECT_TRUE(sdk.CloseAd());
  EXPECT_EQ(Take(), std::vector<std::string>{"hidden v AppLovin"}) << "no reward";
}

TEST_F(DesktopMaxSdkTest, AShowWithoutAReadyAdOrOverAnotherFailsToDisplay) {
  sdk.LoadInterstitial("a");
  sdk.LoadInterstitial("b");
  Run(0.3);
  Take();
  sdk.ShowInterstitial("none", std::nullopt, std::nullopt);
  sdk.ShowInterstitial("a", std::nullopt, std::nullopt);
  sdk.ShowInterstitial("b", std::nullopt, std::nullopt);
  Run(kFrame);
  // Ad a is on screen now and may add callbacks of its own, so the two failures are counted
  // instead of comparing the whole list.
  const auto seenNow = Take();
  EXPECT_EQ(std::count(seenNow.begin(), seenNow.end(), "display failed none -24"), 1);
  EXPECT_EQ(std::count(seenNow.begin(), seenNow.end(), "display failed b -23"), 1);
  EXPECT_TRUE(sdk.IsInterstitialReady("b")) << "a refused show keeps its ad";
}

TEST_F(DesktopMaxSdkTest, AWindowedAdClosesOnlyByItsButtonOnceItMay) {
  // With false here an ad does not close itself when its time is up, as it does with the fixture's
  // SDK; it stays until CloseAd.
  DesktopMaxSdk windowed(loop, Quick(), false);
  windowed.InitializeSdk(std::nullopt);
  windowed.LoadInterstitial("a");
  // Long enough for initialisation and load together, since the load was requested before the SDK
  // was ready.
  Run(0.5);
  windowed.ShowInterstitial("a", std::nullopt, std::nullopt);
  Run(0.5);
  EXPECT_FALSE(windowed.CloseAd()) << "an interstitial closes after its countdown";
  Run(1);
  ASSERT_NE(windowed.Showing(), nullptr) << "nothing closes it but the button";
  EXPECT_TRUE(windowed.Showing()->Closable);
  EXPECT_TRUE(windowed.CloseAd());
  EXPECT_EQ(windowed.Showing(), nullptr);
}

TEST_F(DesktopMaxSdkTest, TheBannerLoadsRefreshesWhileItLivesAndGoesWhenDestroyed) {
  sdk.CreateBanner("ban", MaxSdk::kTopCenter);
  sdk.ShowBanner("ban");
  Run(0.3);
  EXPECT_EQ(Take(), std::vector<std::string>{"banner loaded ban AppLovin"});
  ASSERT_TRUE(sdk.BannerOnScreen());
  EXPECT_TRUE(sdk.BannerOnScreen()->Visible);
  EXPECT_EQ(sdk.BannerOnScreen()->Position, MaxSdk::kTopCenter);
  // A period of 2 s and a load of 0.2 s fit once into this run. Another refresh would need about
  // 2.2 s more, so Loads stands at 2.
  Run(2.5);
  EXPECT_EQ(Take(), std::vector<std::string>{"banner loaded ban AppLovin"})
      << "refreshed after its period and its latency";
  EXPECT_EQ(sdk.BannerOnScreen()->Loads, 2);
  sdk.HideBanner("ban");
  EXPECT_FALSE(sdk.BannerOnScreen()->Visible);
  sdk.DestroyBanner("ban");
  EXPECT_FALSE(sdk.BannerOnScreen());
  Run(5);
  EXPECT_TRUE(Take().empty()) << "a destroyed banner loads no more";
}

TEST_F(DesktopMaxSdkTest, AHiddenBannerIsNotRefreshedUntilItShowsAgain) {
  sdk.CreateBanner("ban", MaxSdk::kBottomCenter);
  sdk.ShowBanner("ban");
  Run(0.3);
  sdk.HideBanner("ban");
  EXPECT_EQ(Take(), std::vector<std::string>{"banner loaded ban AppLovin"});
  // Five refresh periods pass, so a timer that ignored the hiding would show up.
  Run(10);
  EXPECT_TRUE(Take().empty()) << "hidden, it loads nothing";
  sdk.ShowBanner("ban");
  // The repeated call finds the banner shown already and must not start another load.
  sdk.ShowBanner("ban");
  Run(0.3);
  EXPECT_EQ(Take(), std::vector<std::string>{"banner loaded ban AppLovin"}) << "shown again, it loads once";
  Run(2.5);
  EXPECT_EQ(Take(), std::vector<std::string>{"banner loaded ban AppLovin"}) << "and refreshes on";
  // One load from the creation, one from showing it again and one refresh.
  EXPECT_EQ(sdk.BannerOnScreen()->Loads, 3);
}

TEST_F(DesktopMaxSdkTest, ATabletIsScriptedOrReadFromTheScreen) {
  auto& render = loop.Service<engine::RenderSystem>();
  render.set_screen_size({1080, 1920});
  EXPECT_FALSE(sdk.IsTablet());
  render.set_screen_size({1600, 2560});
  EXPECT_TRUE(sdk.IsTablet());
  MaxScenario phone = Quick();
  // The screen still has the size that counted as a tablet, so a false answer can only come from
  // the scenario.
  phone.Tablet = false;
  sdk.SetScenario(phone);
  EXPECT_FALSE(sdk.IsTablet());
}

TEST_F(DesktopMaxSdkTest, WorkPendingWhenTheSdkGoesIsDropped) {
  auto gone = std::make_unique<DesktopMaxSdk>(loop, Quick(), true);
  gone->InitializeSdk(std::nullopt);
  gone->LoadInterstitial("a");
  // Initialisation and load are both still waiting at this point. The run below passes their
  // latencies, so a callback left on the loop would reach a destroyed SDK.
  gone.reset();
  Run(1);
  EXPECT_FALSE(log.Contains("Exception"));
}

TEST(MaxScenario, ReadsEveryKeyAndKeepsTheDefaultsOfTheOthers) {
  const auto scenario = MaxScenario::Parse(R"({"init_latency":null,"show_seconds":3,"tablet":true,
      "default":{"network":"Pangle","revenue":0.5},
      "ad_units":{"x":{"fill":false},"y":{"creative_id":"c9","click":true}}})");
  EXPECT_FALSE(scenario.InitLatency) << "null: the callback never comes";
  EXPECT_EQ(scenario.ShowSeconds, 3);
  EXPECT_EQ(scenario.LoadLatency, MaxScenario{}.LoadLatency);
  EXPECT_EQ(scenario.Tablet, true);
  // Unit x lists just its fill and y just its creative and click; what they omit comes from the
  // default block. Unit z is not listed and gets that block whole.
  EXPECT_FALSE(scenario.OutcomeOf("x").Fill);
  EXPECT_EQ(scenario.OutcomeOf("x").NetworkName, "Pangle") << "a unit starts from the default";
  EXPECT_EQ(scenario.OutcomeOf("y").CreativeId, "c9");
  EXPECT_TRUE(scenario.OutcomeOf("y").Click);
  EXPECT_EQ(scenario.OutcomeOf("z").Revenue, 0.5);
}

TEST(MaxScenario, RefusesWhatItCannotRead) {
  // Wrong root type, cut-off text and wrong member types end in the same exception, so a caller
  // needs one handler.
  for (const char* document :
       {"[]", "{", R"({"show_seconds":"long"})", R"({"ad_units":[]})", R"({"ad_units":{"x":3}})"}) {
    SCOPED_TRACE(document);
    EXPECT_THROW(MaxScenario::Parse(document), std::invalid_argument);
  }
}

// Values the game cannot play with are refused, naming their member.
TEST(MaxScenario, RefusesValuesOutOfRangeNamingTheMember) {
  // A name of about a million characters. The message must stay under 200, so it cannot repeat the
  // refused value; for an overlong unit id it names ad_units instead.
  const std::string longName(1 << 20, 'u');
  struct Case {
    std::string document;
    std::string member;
  };
  for (const Case& c :
       {Case{R"({"show_seconds":1e300})", "show_seconds"}, Case{R"({"show_seconds":0})", "show_seconds"},
        Case{R"({"load_latency":-1})", "load_latency"}, Case{R"({"init_latency":0})", "init_latency"},
        Case{R"({"banner_refresh_seconds":0})", "banner_refresh_seconds"},
        Case{R"({"expiry_seconds":-5})", "expiry_seconds"},
        Case{R"({"rewarded_close_after":-1})", "rewarded_close_after"},
        Case{R"({"default":{"revenue":-0.01}})", "revenue"},
        Case{R"({"default":{"network":")" + longName + R"("}})", "network"},
        Case{R"({"ad_units":{")" + longName + R"(":{}}})", "ad_units"}}) {
    SCOPED_TRACE(c.member);
    try {
      MaxScenario::Parse(c.document);
      // Reached only when Parse accepts the document. An exception of another type passes the
      // handler below and fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find("\"" + c.member + "\""), std::string::npos) << what;
      EXPECT_LT(what.size(), 200u) << "one short line";
    }
  }
  EXPECT_NO_THROW(MaxScenario::Parse(R"({"show_seconds":300,"load_latency":0.01,"banner_refresh_seconds":1,
      "rewarded_close_after":0,"ad_units":{"x":{"revenue":0}}})"))
      << "the bounds themselves are allowed";
}

TEST(MaxErrorCodes, HaveNamesAndANumberOutsideTheListHasNone) {
  EXPECT_EQ(MaxErrorCodeName(204), "NoFill");
  EXPECT_EQ(MaxErrorCodeName(-24), "FullscreenAdNotReady");
  EXPECT_EQ(MaxErrorCodeName(12345), std::nullopt);
}

}  // namespace
}  // namespace platform::mediation
