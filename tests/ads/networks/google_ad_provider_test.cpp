/*
 * Drives the Google adapter with two desktop plug-ins installed as its Java classes, one for
 * interstitials and one for rewarded videos. Calls go down to the plug-ins, and answers come back
 * as JSON messages that raise events and finish a show. Some tests step frames so that the
 * plug-ins answer by themselves, others pass messages straight to ProcessCallback to fix their
 * order.
 */
#include "ads/networks/google_ad_provider.h"

#include <gtest/gtest.h>

#include "ads/providers/ad_unit_settings.h"
#include "ads/providers/providers_fixture.h"
#include "engine/android/java_class_registry.h"
#include "platform/adnetworks/desktop_google_ads.h"

namespace ads {
namespace {

using platform::adnetworks::DesktopGoogleAds;

class GoogleAdProviderTest : public ::testing::Test, protected testing::ProvidersFixture {
 protected:
  // The members below are built before this body runs, so both Java classes are installed by the
  // time Init is called.
  GoogleAdProviderTest() {
    google->Init(manager).Forget();
    loop.StepFrames(1, 0.01);
  }
  std::shared_ptr<DesktopGoogleAds> interstitials = platform::adnetworks::MakeDesktopGoogleInterstitials();
  std::shared_ptr<DesktopGoogleAds> rewardedVideos = platform::adnetworks::MakeDesktopGoogleRewardedVideos();
  // Installed under the class for as long as the fixture lives. Keep both installations above
  // google, so that the adapter is created with its plug-ins in place.
  engine::android::ScopedJavaClass interstitialInstalled{interstitials};
  engine::android::ScopedJavaClass rewardedInstalled{rewardedVideos};
  std::shared_ptr<GoogleAdProvider> google = std::make_shared<GoogleAdProvider>();
  AdUnitSettings settings{[] { return std::string("g"); }};
};

struct RewardCase {
  const char* name;
  std::vector<const char*> actions;
  // The value the show's callback must get, or unset when the actions alone do not finish the
  // show.
  std::optional<bool> completion;
};

class RewardTable : public GoogleAdProviderTest, public ::testing::WithParamInterface<RewardCase> {};

// A reward once received survives the way the show ends: a display failure after it still reports
// true. Hidden without a reward reports false.
const RewardCase kRewards[] = {
    {"RewardThenHidden", {"OnRewardedAdReceivedRewardEvent", "OnRewardedAdHiddenEvent"}, true},
    {"HiddenAlone", {"OnRewardedAdHiddenEvent"}, false},
    {"RewardThenDisplayFailed", {"OnRewardedAdReceivedRewardEvent", "OnRewardedAdDisplayFailedEvent"}, true},
    {"ClickDoesNotFinish", {"OnRewardedAdClickedEvent"}, std::nullopt},
};

TEST_P(RewardTable, CompletesTheRewardedShow) {
  std::optional<bool> completion;
  int completions = 0;
  google->ShowRewardedVideo("g", [&](bool rewarded) {
    completion = rewarded;
    ++completions;
  });
  // The plug-in's own answers would come next frame; these come first.
  for (const char* action : GetParam().actions)
    google->ProcessCallback(std::string(R"({"adunit_id":"g","network_name":"n","action":")") + action + "\"}");
  // For the click case this message is the one that finishes the show. For the others the show is
  // already over, and a second callback would make the count 2.
  google->ProcessCallback(R"({"adunit_id":"g","network_name":"n","action":"OnRewardedAdHiddenEvent"})");
  EXPECT_EQ(completions, 1) << "a later hidden finds nothing to complete";
  // The click case is held to the count alone, as its value comes from the extra hidden message.
  if (GetParam().completion) EXPECT_EQ(completion, GetParam().completion);
}

INSTANTIATE_TEST_SUITE_P(Google, RewardTable, ::testing::ValuesIn(kRewards),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoogleAdProviderTest, LoadsAndShowsThroughThePlugIn) {
  std::vector<AdInfo> loaded;
  std::vector<AdInfo> shown;
  auto& events = google->Callbacks(AdFormat::Interstitial);
  auto onLoaded = events.Loaded.Subscribe([&](const AdInfo& info) { loaded.push_back(info); });
  auto onShown = events.Shown.Subscribe([&](const AdInfo& info) { shown.push_back(info); });
  google->RequestInterstitial("g", -1.0F, settings);
  loop.StepFrames(2, 0.01);
  ASSERT_EQ(loaded.size(), 1U);
  EXPECT_EQ(loaded[0].NetworkName, "Google AdMob");
  EXPECT_EQ(loaded[0].Revenue, 1.0);
  bool closed = false;
  google->ShowInterstitial("g", [&] { closed = true; });
  loop.StepFrames(2, 0.01);
  EXPECT_TRUE(closed);
  EXPECT_EQ(shown.size(), 1U);
  // The whole list is compared, so a repeated request or show, or a changed order, fails the test.
  EXPECT_EQ(interstitials->calls(), (std::vector<std::string>{"requestInterstitial(g)", "showInterstitial(g)"}));
}

TEST_F(GoogleAdProviderTest, MessagesWithoutTheirMembersRaiseNothing) {
  std::size_t loaded = 0;
  auto onLoaded = google->Callbacks(AdFormat::Rewarded).Loaded.Subscribe([&](const AdInfo& info) {
    ++loaded;
    // A missing creative_id arrives as the text "null" and a missing revenue as -1. These checks
    // run only if a load is raised, so the count after the loop is what proves that they ran.
    EXPECT_EQ(info.CreativeId, "null");
    EXPECT_EQ(info.Revenue, -1);
  });
  // The four messages go through one adapter in a row: together they may raise one load and log
  // one exception, and a bad message must not stop the ones after it.
  for (const char* message : {R"({"action":"OnRewardedAdLoadedEvent","adunit_id":"g"})", "not json",
                              R"({"action":"OnInterstitialAdExpiredEvent","adunit_id":"g","network_name":"n"})",
                              R"({"action":"OnRewardedAdLoadedEvent","adunit_id":"g","network_name":"n"})"})
    google->ProcessCallback(message);
  EXPECT_EQ(loaded, 1U);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 1U);
}

TEST(GoogleFakePayloadTest, IsALoadedAdOfTheUnit) {
  // Compared as text, so member order and the spelling 1.0 count too.
  EXPECT_EQ(GoogleAdProvider::FakePayloadForAdUnit("u"),
            R"({"adunit_id":"u","network_name":"Google AdMob","revenue":1.0,"creative_id":"postbid_creative"})");
}

}  // namespace
}  // namespace ads
