/*
 * Checks the banner and interstitial controllers of a running facade, and the answers an
 * interstitial controller gives when it overrides nothing. The facade tests put a document in
 * force and watch whether it outweighs the game's own calls.
 */
#include "ads/core/ad_controllers.h"

#include <gtest/gtest.h>

#include "ads/providers/providers_fixture.h"

namespace ads {
namespace {

class AdControllersTest : public ::testing::Test, protected testing::ProvidersFixture {};

TEST_F(AdControllersTest, TheRemoteBannerSettingsWinOnceInForce) {
  auto& banner = manager.BannerController();
  banner.SetBannerPosition(BannerPosition::Top);
  EXPECT_TRUE(banner.BannerEnabled()) << "no configuration yet";
  EXPECT_EQ(banner.BannerPosition(), BannerPosition::Top);
  Start(R"({"ad_remote_config":{"enable_banners":true,"banner_position":"top"}})");
  banner.SetBannerPosition(BannerPosition::Bottom);
  EXPECT_EQ(banner.BannerPosition(), BannerPosition::Top) << "the game asked for the bottom";
  // An empty document still counts as a configuration: banners go off and the position becomes
  // None, without falling back to the one the game asked for.
  remoteConfig->Apply("{}");
  EXPECT_FALSE(banner.BannerEnabled());
  EXPECT_EQ(banner.BannerPosition(), BannerPosition::None) << "a record without a position gives none";
}

TEST_F(AdControllersTest, TheDefaultInterstitialControllerAsksThePacingRules) {
  Start(R"({"ad_remote_config":{"placements":{"game_end_win":{"interstitial_probability":1}}}})");
  // The cast picks the overload: the method also takes an AdInfo pointer, so a bare nullptr would
  // be ambiguous.
  EXPECT_TRUE(manager.InterstitialController().ShouldShowForPlacement("game_end_win", static_cast<IAdUnit*>(nullptr)));
  EXPECT_FALSE(
      manager.InterstitialController().ShouldShowForPlacement("game_end_lose", static_cast<IAdUnit*>(nullptr)));
  // Two placements were asked about, but only "game_end_win" is configured, so one event is
  // expected.
  EXPECT_EQ(Events("Ad_Check").size(), 1u) << "an unconfigured placement sends no check";
}

TEST(InterstitialControllerTest, AControllerThatDecidesNothingRefuses) {
  // Compiles with an empty body because the interface has a default for each method, and refusing
  // is the default answer.
  struct Silent final : IInterstitialController {};
  Silent controller;
  controller.Init();
  EXPECT_FALSE(controller.ShouldShowForPlacement("game_end_win", static_cast<IAdUnit*>(nullptr)));
  // Covers the second overload, with a real object, so the refusal doesn't hang on the null
  // pointer above.
  const AdInfo ad = AdInfo::Empty("unit");
  EXPECT_FALSE(controller.ShouldShowForPlacement("game_end_win", &ad));
}

}  // namespace
}  // namespace ads
