/*
 * Exercises the provider of house video ads through its requests and shows, with the
 * configuration, the downloadable videos and the random draws set by the test. A typical test
 * serves some videos, starts with a document, requests an ad so that a creative is selected, and
 * shows it. It then compares the recorded event lines and the number of times the show ended. The
 * view is driven directly, by close and click requests and stepped frames.
 */
#include "ads/calmorren/calmorren_ad_provider.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ads/calmorren/calmorren_fixture.h"
#include "engine/video/video_player.h"
#include "ads/providers/i_ad_unit.h"

namespace ads::testing {
namespace {

using CalmorrenAdProviderTest = CalmorrenFixture;

TEST_F(CalmorrenAdProviderTest, OffersOneHouseUnitPerFormatWhileConfigured) {
  Start("{}");
  EXPECT_EQ(provider->Name(), "calmorren");
  EXPECT_TRUE(provider->Initialized());
  ASSERT_EQ(provider->InterstitialAdSlot->AdUnits().size(), 1U);
  ASSERT_EQ(provider->RewardedVideoAdSlot->AdUnits().size(), 1U);
  // Held by reference across the update below, which shows that the same unit picks up its new
  // settings.
  const auto& unit = *provider->InterstitialAdSlot->AdUnits().front();
  EXPECT_FALSE(unit.IsConfigured()) << "no creatives: the empty id";
  EXPECT_EQ(unit.CpmFloorProvider()->CpmFloor(), -1);
  Update(HouseAds("[" + Creative("a") + "]"));
  EXPECT_EQ(unit.Settings().AdUnitId(), "calmorren_interstitial");
  EXPECT_EQ(provider->RewardedVideoAdSlot->AdUnits().front()->Settings().AdUnitId(), "calmorren_interstitial");
}

struct WeightCase {
  const char* name;
  float draw;
  const char* weights[2];
  const char* picked;
};

class CalmorrenWeightTest : public CalmorrenFixture, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(CalmorrenWeightTest, PicksTheFirstCreativeWhoseRunningWeightReachesTheDraw) {
  const WeightCase& weights = GetParam();
  Serve({"a", "b"});
  // The 0 means no session limit, and the true switches from rotation to the weighted draw.
  Start(HouseAds("[" + Creative("a", std::stof(weights.weights[0])) + "," +
                     Creative("b", std::stof(weights.weights[1])) + "]",
                 0, true));
  draws = {weights.draw};
  RequestInterstitial();
  EXPECT_EQ(events.lines, std::vector<std::string>{std::string("int loaded ") + weights.picked});
}

INSTANTIATE_TEST_SUITE_P(Table, CalmorrenWeightTest,
                         ::testing::Values(WeightCase{"ExactlyTheFirstWeight", 1, {"1", "3"}, "a"},
                                           WeightCase{"AboveTheFirstWeight", 1.5f, {"1", "3"}, "b"},
                                           WeightCase{"TheWholeTotal", 4, {"1", "3"}, "b"},
                                           WeightCase{"AllWeightsZero", 0, {"0", "0"}, "a"},
                                           WeightCase{"ADrawPastTheSumTakesTheLast", 4.5f, {"1", "3"}, "b"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalmorrenAdProviderTest, TheDrawSpansTheWeightsOfTheDownloadedCreativesOnly) {
  Serve({"a", "c"});
  // Only a and c are served, so the sums are 1 and 3 and a draw of 2 lands on c. If b counted, the
  // sums would be 1, 4 and 6 and the same draw would pick b.
  Start(HouseAds("[" + Creative("a", 1) + "," + Creative("b", 3) + "," + Creative("c", 2) + "]", 0, true));
  draws = {2};
  RequestInterstitial();
  EXPECT_FLOAT_EQ(lastTotal, 3);
  EXPECT_EQ(events.lines.back(), "int loaded c");
}

TEST_F(CalmorrenAdProviderTest, RotationTakesTheDownloadedCreativesInTurn) {
  Serve({"a", "b", "c"});
  Start(HouseAds("[" + Creative("a") + "," + Creative("b") + "," + Creative("c") + "]"));
  EXPECT_EQ(Picks(4), (std::vector<std::string>{"int loaded a", "int loaded b", "int loaded c", "int loaded a"}));
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Calmorren] Selected calmorren ad by index 3"));
}

TEST_F(CalmorrenAdProviderTest, ACreativeNotDownloadedYetShiftsTheRotation) {
  Serve({"a", "c"});
  Start(HouseAds("[" + Creative("a") + "," + Creative("b") + "," + Creative("c") + "]"));
  EXPECT_EQ(Picks(3), (std::vector<std::string>{"int loaded a", "int loaded c", "int loaded a"}));
}

TEST_F(CalmorrenAdProviderTest, RequestsFailWhileNoVideoIsDownloaded) {
  Start(HouseAds("[" + Creative("a") + "]"));
  RequestInterstitial();
  provider->RequestRewardedVideo(CalmorrenAdProvider::kAdUnitId, -1, settings);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"int failed No suitable creative available",
                                                    "rv failed No suitable creative available"}));
}

struct LimitCase {
  const char* name;
  int limit;
  std::vector<std::string> afterTwoShows;
};

class CalmorrenLimitTest : public CalmorrenFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(CalmorrenLimitTest, TheSessionLimitCountsShownInterstitials) {
  Serve({"a"});
  Start(HouseAds("[" + Creative("a") + "]", GetParam().limit));
  // Two full rounds bring the count to 2: a third request is then refused at limit 2, and allowed
  // at limit 3 and at 0, which stands for no limit.
  for (int show = 0; show < 2; ++show) {
    RequestInterstitial();
    ShowInterstitial();
    View()->RequestClose();
  }
  EXPECT_EQ(Picks(1), GetParam().afterTwoShows);
  // The started event is the only thing between the two requests, so the reset has to come from
  // it.
  sessions->started.Raise();
  EXPECT_EQ(Picks(1), std::vector<std::string>{"int loaded a"}) << "a new session starts a new count";
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Calmorren] Reset session impression counter"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalmorrenLimitTest,
    ::testing::Values(LimitCase{"LimitTwo", 2, {"int failed Session impression limit reached"}},
                      LimitCase{"LimitThree", 3, {"int loaded a"}}, LimitCase{"NoLimit", 0, {"int loaded a"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalmorrenAdProviderTest, AShowPlaysTheSelectedCreativeAndTheCloseEndsItOnce) {
  Serve({"a", "b"});
  std::string document = HouseAds("[" + Creative("a") + "," + Creative("b") + "]");
  // Splices the banner flag in as the first member of ad_remote_config. The offset is the length
  // of that opening text, so it holds only while HouseAds starts with exactly these characters,
  // and the trailing comma needs another member after it.
  document.insert(std::string(R"({"ad_remote_config":{)").size(), R"("enable_banners":true,)");
  Start(document);
  manager.ShowBanner();
  ASSERT_EQ(banner->calls, std::vector<std::string>{"show"});
  // Two requests in rotation leave b selected, so the show below also checks that the latest
  // selection is the one played.
  Picks(2);
  events.lines.clear();
  ShowInterstitial();
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(events.lines, std::vector<std::string>{"int shown b"});
  EXPECT_EQ(events.infos.back().NetworkName, "calmorren");
  EXPECT_EQ(events.infos.back().Revenue, 0);
  EXPECT_EQ(banner->calls, (std::vector<std::string>{"show", "hide"})) << "no banner over the video";
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Calmorren] Using creative: Id=b, URL=" + VideoOf("b") +
                           ", RedirectURL=https://example.com/glimo, CloseDelay=2"));
  loop.StepFrames(10, 1.0 / 60);
  View()->RequestClose();
  EXPECT_EQ(events.lines, (std::vector<std::string>{"int shown b", "int hidden b"}));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(banner->calls, (std::vector<std::string>{"show", "hide", "show"})) << "the banner comes back";
  EXPECT_EQ(View(), nullptr);
  loop.StepFrames(2, 1.0 / 60);
  EXPECT_EQ(closes, 1);
}

TEST_F(CalmorrenAdProviderTest, AClickOpensTheLinkAndKeepsTheVideoPlaying) {
  Serve({"a"});
  Start(HouseAds("[" + Creative("a") + "]"));
  RequestInterstitial();
  ShowInterstitial();
  loop.StepFrames(5, 1.0 / 60);
  View()->RequestClick();
  EXPECT_EQ(events.lines.back(), "int clicked a");
  EXPECT_TRUE(log.Contains("OpenURL (headless): https://example.com/glimo"));
  loop.StepFrames(5, 1.0 / 60);
  ASSERT_NE(View(), nullptr);
  EXPECT_TRUE(View()->videoPlayer()->isPlaying());
  EXPECT_EQ(closes, 0);
}

TEST_F(CalmorrenAdProviderTest, APlaybackErrorReportsShownFailedAndHiddenAndEndsTheShowOnce) {
  Serve({"a"});
  Start(HouseAds("[" + Creative("a") + "]"));
  RequestInterstitial();
  // Emptied after the request, so the selection succeeds and the fault appears only in playback;
  // by then the shown event has gone out.
  std::filesystem::resize_file(downloads->Path(VideoOf("a")), 0);
  events.lines.clear();
  ShowInterstitial();
  loop.StepFrames(3, 1.0 / 60);
  ASSERT_EQ(events.lines.size(), 3U);
  EXPECT_EQ(events.lines[0], "int shown a");
  EXPECT_TRUE(events.lines[1].starts_with("int notshown ")) << events.lines[1];
  EXPECT_EQ(events.lines[2], "int hidden a");
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(View(), nullptr);
}

TEST_F(CalmorrenAdProviderTest, AnUpdateThatDropsTheSelectionMakesTheShowSelectAgain) {
  Serve({"a", "b"});
  Start(HouseAds("[" + Creative("a") + "," + Creative("b") + "]"));
  RequestInterstitial();
  // The request selected a, the first in rotation, and this document no longer lists it. The show
  // is expected to move on to b without a second loaded event.
  Update(HouseAds("[" + Creative("b") + "]"));
  events.lines.clear();
  ShowInterstitial();
  EXPECT_TRUE(
      log.Contains("[KVRSDK][Ads][Calmorren] Selected interstitial creative was invalidated, selecting another one"));
  EXPECT_EQ(events.lines, std::vector<std::string>{"int shown b"});
}

TEST_F(CalmorrenAdProviderTest, ACreativeWhoseVideoChangedFailsToShow) {
  Serve({"a"});
  downloads->videos["https://ads.example/new.mp4"] = "pour.mp4";
  Start(HouseAds("[" + Creative("a") + "]"));
  RequestInterstitial();
  // The id stays a while its video address changes. Unlike a dropped creative, this one is still
  // configured, and the show is expected to fail instead of selecting again.
  Update(HouseAds(R"([{"id":"a","video_url":"https://ads.example/new.mp4"}])"));
  EXPECT_FALSE(std::filesystem::exists(downloads->Path(VideoOf("a")))) << "the old file is deleted";
  events.lines.clear();
  ShowInterstitial();
  EXPECT_EQ(events.lines, std::vector<std::string>{"int notshown No valid creative selected"});
  EXPECT_EQ(closes, 1) << "the show flow ends before the failure";
}

// The house video on screen is not deleted under the player by an update.
TEST_F(CalmorrenAdProviderTest, AnUpdateDuringTheShowDeletesTheVideoOnlyAfterIt) {
  Serve({"a"});
  Start(HouseAds("[" + Creative("a") + "]"));
  RequestInterstitial();
  ShowInterstitial();
  Update("{}");
  // Half a second of frames with the creative gone from the configuration: file and playback have
  // to last until the close. The deletion is expected right after it, with no frame stepped
  // between.
  loop.StepFrames(30, 1.0 / 60);
  EXPECT_TRUE(std::filesystem::exists(downloads->Path(VideoOf("a"))));
  EXPECT_TRUE(View()->videoPlayer()->isPlaying());
  View()->RequestClose();
  EXPECT_FALSE(std::filesystem::exists(downloads->Path(VideoOf("a"))));
}

TEST_F(CalmorrenAdProviderTest, AMissingViewTemplateFailsTheShowAfterEndingIt) {
  Serve({"a"});
  Start(HouseAds("[" + Creative("a") + "]"));
  RequestInterstitial();
  // Without the template the view cannot be built, so the failure comes with no shown event before
  // it, unlike a playback error.
  engine::PrefabRegistry::Unregister(VideoPlayer::kTemplateName);
  events.lines.clear();
  ShowInterstitial();
  EXPECT_EQ(events.lines, std::vector<std::string>{"int notshown Error showing interstitial ad"});
  EXPECT_EQ(closes, 1);
  RequestInterstitial();
  ShowInterstitial();
  EXPECT_EQ(events.lines.back(), "int notshown Error showing interstitial ad");
  EXPECT_EQ(closes, 2) << "nothing is counted against the limit or left open";
}

struct RewardCase {
  const char* name;
  bool fail;
  bool reward;
};

class CalmorrenRewardTest : public CalmorrenFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(CalmorrenRewardTest, AClosedRewardedVideoRewardsAndAFailedOneDoesNot) {
  Serve({"a"});
  Start(HouseAds("[" + Creative("a") + "]"));
  provider->RequestRewardedVideo(CalmorrenAdProvider::kAdUnitId, -1, settings);
  EXPECT_EQ(events.lines, std::vector<std::string>{"rv loaded null"}) << "the creative last shown: none yet";
  // Done after the request, so the load succeeds in both cases and only playback differs.
  if (GetParam().fail) std::filesystem::resize_file(downloads->Path(VideoOf("a")), 0);
  events.lines.clear();
  std::vector<bool> rewards;
  // Collecting the calls in a vector checks their number too: exactly one value is expected.
  provider->ShowRewardedVideo(CalmorrenAdProvider::kAdUnitId, [&](bool reward) { rewards.push_back(reward); });
  loop.StepFrames(3, 1.0 / 60);
  // After a playback error the show has ended by itself, so there is no view left to close.
  if (!GetParam().fail) View()->RequestClose();
  EXPECT_EQ(events.lines.front(), "rv shown a");
  EXPECT_EQ(events.lines.back(), "rv hidden a");
  EXPECT_EQ(events.lines.size(), GetParam().fail ? 3U : 2U);
  EXPECT_EQ(rewards, std::vector<bool>{GetParam().reward});
}

// Closing after three frames, 0.05 s into the video, still earns the reward; the playback error is
// what withholds it.
INSTANTIATE_TEST_SUITE_P(Table, CalmorrenRewardTest,
                         ::testing::Values(RewardCase{"ClosedEarly", false, true},
                                           RewardCase{"PlaybackFailed", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ads::testing
