/*
 * Renders the lives screen with no lives left, saves the picture and checks it two ways: by the
 * label texts and by counting heart-red and refill-green matches in fixed regions. The regions are
 * absolute coordinates, so moving the layout means moving them too.
 */
#include <gtest/gtest.h>

#include "meta/lives/lives_inventory_screen_presenter.h"
#include "meta/lobby/capture_backend.h"
#include "meta/lobby/lobby_fixture.h"

namespace meta::testing {
namespace {

using engine::Color32;

class LivesCaptureTest : public LobbyTest {
 protected:
  // The member initialisers below run before this body, so the presenter is bound to services that
  // `LobbyTest` has already created.
  LivesCaptureTest() {
    RegisterLivesInventoryScreenPrefab();
    (void)config->Save(app::LivesConfig{5, 0, 900, 90, true, 1});
    coins.coins = 260;
    Build();
    EnterLobby();
  }
  static bool Heart(Color32 c) { return c.r > 200 && c.g < 110 && c.b > 60 && c.b < 140; }
  // Relative to the other channels, so shades pass: (100, 200, 100) counts, since 200 exceeds both
  // 160 and 140.
  static bool Green(Color32 c) { return c.g > c.r + 60 && c.g > c.b + 40; }

  CaptureBackend capture{loop};
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<flow::AssetSource<LivesInventoryScreen>> screens =
      std::make_shared<flow::AssetSource<LivesInventoryScreen>>(
          flow::AssetSource<LivesInventoryScreen>::FromKey(std::string(kLivesInventoryScreenPrefab)));
  LivesInventoryScreenPresenter presenter{
      {screens, config, safeArea, *session->lives, *session->restorer, audio, haptics, camera},
      std::make_unique<widgets::CoinsWidgetPresenter>(coins, audio, haptics),
      std::make_unique<widgets::LivesWidgetPresenter>(*session->lives, *infinite, *session->restorer),
      std::make_shared<RewardedAdsButtonPresenter>(ads, std::make_shared<FixedNetwork>(), session->events)};
};

TEST_F(LivesCaptureTest, NoLivesLeft) {
  ASSERT_TRUE(capture.Ready());
  SetAvailable(0);
  Await(presenter.Enter());
  // About two thirds of a second, so that the picture isn't taken at the moment of entry.
  loop.StepFrames(40, 1.0 / 60);
  capture.Save("lives_inventory_empty.png");
  EXPECT_EQ(presenter.Screen()->titleLabel->text(), "No more lives!");
  EXPECT_EQ(presenter.Screen()->nextLifeTimerLabel->text(), "01:30");
  // The big heart in the card's upper half, the green refill below it.
  EXPECT_GT(capture.Count(200, 260, 340, 400, Heart), 200);
  EXPECT_GT(capture.Count(60, 560, 480, 680, Green), 300);
}

}  // namespace
}  // namespace meta::testing
