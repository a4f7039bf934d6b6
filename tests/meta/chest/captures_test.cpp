#include <gtest/gtest.h>

#include "meta/api/rewards_constants.h"
#include "meta/chest/level_chest_screen_presenter.h"
#include "meta/lobby/capture_backend.h"
#include "meta/lobby/lobby_fixture.h"

namespace meta::testing {
namespace {

using engine::Color32;

class ChestCaptureTest : public LobbyTest {
 protected:
  ChestCaptureTest() {
    RegisterLevelChestScreenPrefab();
    coins.coins = 260;
    progression.SetCurrentLevel(11);
    Build();
    EnterLobby();
  }
  static bool Gold(Color32 c) { return c.r > 200 && c.g > 150 && c.b < 110; }
  static bool White(Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; }

  CaptureBackend capture{loop};
  std::shared_ptr<flow::AssetSource<LevelChestScreen>> screens = std::make_shared<flow::AssetSource<LevelChestScreen>>(
      flow::AssetSource<LevelChestScreen>::FromKey(std::string(kLevelChestScreenPrefab)));
  LevelChestScreenPresenter chest{screens, camera, audio, haptics};
};

TEST_F(ChestCaptureTest, TheChestBurstsOpenAndItsRewardsFlyOut) {
  ASSERT_TRUE(capture.Ready());
  const auto show = chest.StartChestAnimation(
      {{RewardsConstants::Coins, 100, nullptr},
       {RewardsConstants::Shuffle, 1, nullptr},
       {RewardsConstants::Lives, 1, nullptr}},
      {lobby->GetLevelChestWidget(), lobby->GetCoinWidgetPresenter(), lobby->GetLivesWidgetPresenter()});
  // Just past the burst: the lid up, the glow lit, the slots on their way.
  loop.StepUntil([&] { return audio.Count("ChestOpening") == 1; }, 300, 1.0 / 60);
  loop.StepFrames(20, 1.0 / 60);
  capture.Save("level_chest_opening.png");
  ASSERT_NE(chest.Screen(), nullptr);
  EXPECT_TRUE(chest.Screen()->IsAnimating());
  // The chest stands gold in the middle, its rewards' white cards around
  // it, and the collect button is not there yet.
  EXPECT_GT(capture.Count(190, 400, 350, 488, Gold), 300);
  EXPECT_GT(capture.Count(0, 470, 540, 700, White), 60);
  EXPECT_FALSE(chest.Screen()->collectButton->gameObject().activeSelf());
}

}  // namespace
}  // namespace meta::testing
