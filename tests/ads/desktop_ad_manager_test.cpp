#include <gtest/gtest.h>

#include <memory>

#include "ads/api/placements.h"
#include "ads/desktop_ad_manager.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/text_label.h"

namespace ads {
namespace {

constexpr double kFrame = 0.01;

class DesktopAdManagerTest : public ::testing::Test {
 protected:
  // Steps until the task completes, at most `seconds`; the time it took.
  double StepUntilDone(const engine::Task<bool>& task, double seconds) {
    // A task that is already done returns 0 without a step; one that never ends returns about
    // `seconds`, so callers still check its state.
    double t = 0;
    while (!task.IsCompleted() && t < seconds) {
      loop.StepFrame(kFrame);
      t += kFrame;
    }
    return t;
  }

  engine::PlayerLoop loop;
  engine::LogCapture log;
};

TEST_F(DesktopAdManagerTest, AVisibleOverlayThenTheReward) {
  DesktopAdManager ads(0.5f);
  const auto result = ads.ShowRewardedVideo(ads::Placements::RewardedAdditiveOrderSlot);
  EXPECT_TRUE(result.WasShown);
  ASSERT_NE(ads.Overlay(), nullptr);
  const auto* label = ads.Overlay()->GetComponentInChildren<engine::TextLabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_NE(label->text().find("rewarded_additive_order_slot"), std::string::npos);
  loop.StepFrames(10, kFrame);
  EXPECT_FALSE(result.Task.IsCompleted()) << "the reward waits for the end of the video";
  // The ten frames above already used 0.1 of the 0.5 seconds, so they are added back: about 0.1 +
  // 0.4. Completion is only seen at frame ends, hence the tolerance of two frames.
  const double took = 0.1 + StepUntilDone(result.Task, 2);
  EXPECT_NEAR(took, 0.5, 2 * kFrame);
  ASSERT_TRUE(result.Task.IsCompletedSuccessfully());
  EXPECT_TRUE(result.Task.Result());
  EXPECT_EQ(ads.Overlay(), nullptr);
}

TEST_F(DesktopAdManagerTest, AShowIsAnnouncedBeforeAndAfter) {
  DesktopAdManager ads(0.2f);
  // Declared before the subscriptions, so it is destroyed after them and the handlers never write
  // to a dead vector.
  std::vector<std::string> seen;
  const auto before = ads.AdWillBeShown().Subscribe(
      [&](const AdWillBeShownEventArgs& args) { seen.push_back("will " + args.Placement); });
  const auto after = ads.AdWasShown().Subscribe([&](const AdWasShownEventArgs& args) {
    seen.push_back("was " + args.Placement + " " + std::to_string(args.Ads.size()));
  });
  const auto shown = ads.ShowRewardedVideo(ads::Placements::RewardedLives);
  // A refused request announces nothing.
  const auto refused = ads.ShowRewardedVideo(ads::Placements::RewardedLives);
  EXPECT_EQ(seen, std::vector<std::string>{"will rewarded_lives"});
  StepUntilDone(shown.Task, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"will rewarded_lives", "was rewarded_lives 1"}));
}

TEST_F(DesktopAdManagerTest, OneVideoAtATime) {
  DesktopAdManager ads(0.2f);
  EXPECT_TRUE(ads.HasCachedRewardedVideo());
  const auto first = ads.ShowRewardedVideo(ads::Placements::RewardedExtraFlasks);
  EXPECT_FALSE(ads.HasCachedRewardedVideo()) << "busy while a video plays";
  const auto second = ads.ShowRewardedVideo(ads::Placements::RewardedExtraFlasks);
  EXPECT_FALSE(second.WasShown);
  // The refused task is finished from the start, so a caller can await it like any other and
  // simply gets no reward.
  ASSERT_TRUE(second.Task.IsCompletedSuccessfully());
  EXPECT_FALSE(second.Task.Result());
  StepUntilDone(first.Task, 1);
  EXPECT_TRUE(first.Task.Result());
  EXPECT_TRUE(ads.HasCachedRewardedVideo());
  const auto third = ads.ShowRewardedVideo(ads::Placements::RewardedExtraFlasks);
  EXPECT_TRUE(third.WasShown) << "free again once the first ended";
  StepUntilDone(third.Task, 1);
  EXPECT_TRUE(third.Task.Result());
}

TEST_F(DesktopAdManagerTest, AManagerGoneMidVideoGrantsNothing) {
  auto ads = std::make_unique<DesktopAdManager>(0.2f);
  const auto result = ads->ShowRewardedVideo(ads::Placements::RewardedExtraFlasks);
  loop.StepFrame(kFrame);
  // Only one frame of the 0.2 seconds has passed. The task must still end, with false, or whoever
  // awaits it would wait for ever.
  ads.reset();
  StepUntilDone(result.Task, 1);
  ASSERT_TRUE(result.Task.IsCompletedSuccessfully());
  EXPECT_FALSE(result.Task.Result());
}

}  // namespace
}  // namespace ads
