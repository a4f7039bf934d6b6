/*
 * Checks that the blocker button is active only during a full-screen ad and reports taps only
 * then, that a show works without a blocker, and that the placement lists are stable. The fixture
 * starts the facade and loads a rewarded video, so each blocker test can show one at once and then
 * step the loop to its end.
 */
#include "ads/core/ad_blocker.h"

#include <gtest/gtest.h>

#include "ads/api/placements.h"
#include "ads/core/ads_composer.h"
#include "ads/providers/providers_fixture.h"
#include "engine/runtime/game_object.h"

namespace ads {
namespace {

// The facade with a dummy video ready to show.
class AdBlockerTest : public ::testing::Test, protected testing::ProvidersFixture {
 protected:
  AdBlockerTest() {
    manager.Init().Forget();
    loop.StepFrames(1, 0.1);
    // Must follow Init and its frame; without a loaded video the shows below would have nothing to
    // play.
    LoadRewarded(manager);
  }
  [[nodiscard]] std::size_t Clicks() const { return analytics->Named("Ad_Blocker_Click").size(); }
};

TEST_F(AdBlockerTest, TheBlockerIsUpOnlyWhileAFullScreenAdPlaysAndReportsItsTaps) {
  AdBlocker& blocker = AdBlocker::Create();
  engine::GameObject& button = blocker.button->gameObject();
  EXPECT_FALSE(button.activeSelf());
  // Raise calls the handlers directly although the button is inactive, so the zero count depends
  // on the click handling and not on the hidden object.
  blocker.button->onClick().Raise();
  EXPECT_EQ(Clicks(), 0u) << "a tap is reported only while an ad plays";

  const auto result = manager.ShowRewardedVideo(Placements::RewardedLives);
  ASSERT_TRUE(result.WasShown);
  EXPECT_TRUE(button.activeSelf());
  blocker.button->onClick().Raise();
  ASSERT_EQ(Clicks(), 1u);
  const auto click = analytics->Named("Ad_Blocker_Click").front();
  // The event carries a payload that is present but empty, which differs from having none.
  ASSERT_TRUE(click.Payload.has_value());
  EXPECT_TRUE(click.Payload->empty());

  // Ten steps of 0.1 s, one second in all, are enough for the dummy video to end and the task to
  // complete.
  loop.StepFrames(10, 0.1);
  ASSERT_TRUE(result.Task.IsCompletedSuccessfully());
  EXPECT_FALSE(button.activeSelf());
}

TEST_F(AdBlockerTest, AShowWithoutABlockerInTheSceneGoesOnNormally) {
  const auto result = manager.ShowRewardedVideo(Placements::RewardedLives);
  ASSERT_TRUE(result.WasShown);
  loop.StepFrames(10, 0.1);
  ASSERT_TRUE(result.Task.IsCompletedSuccessfully());
  EXPECT_TRUE(result.Task.Result());
}

TEST(PlacementsTest, EachFormatListsItsPlacementsOnceAsOneList) {
  const auto& interstitials = Placements::GetAllInterstitialPlacements();
  // Comparing addresses shows that repeated calls return the same list and not an equal copy.
  EXPECT_EQ(&interstitials, &Placements::GetAllInterstitialPlacements());
  // Vector equality makes the order part of the check, so adding or moving a placement means
  // changing this list.
  EXPECT_EQ(interstitials,
            (std::vector<InterstitialPlacement>{{"game_end_win"}, {"game_end_lose"}, {"debug_always_show"}}));
  const auto& rewarded = Placements::GetAllRewardedVideoPlacements();
  EXPECT_EQ(&rewarded, &Placements::GetAllRewardedVideoPlacements());
  EXPECT_EQ(rewarded, (std::vector<RewardedVideoPlacement>{{"rewarded_lives"},
                                                           {"rewarded_game_end_multiplier"},
                                                           {"rewarded_extra_flasks"},
                                                           {"rewarded_additive_order_slot"},
                                                           {"debug_always_show"}}));
}

}  // namespace
}  // namespace ads
