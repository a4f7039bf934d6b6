#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "lobby_fixture.h"
#include "meta/services/level_chest_service.h"
#include "meta/widgets/widget_presenters.h"

namespace meta::testing {
namespace {

using engine::Color32;

// The lobby rendered at half the reference size (540 x 960); the PNGs go to
// the test's temporary folder, or to $GLIMO_CAPTURES when set.
class LobbyCaptureTest : public LobbyTest {
 protected:
  void SetUp() override {
    backend_ = engine::SoftwareRenderBackend::Create(540, 960);
    ASSERT_NE(backend_, nullptr);
    auto& render = loop.Service<engine::RenderSystem>();
    render.set_screen_size(backend_->size());
    render.set_backend(backend_.get());
  }
  [[nodiscard]] Color32 At(int x, int y) const { return backend_->ReadPixel(x, 959 - y); }
  void Save(const char* name) const {
    const char* folder = std::getenv("GLIMO_CAPTURES");
    const std::filesystem::path dir = folder != nullptr ? folder : ::testing::TempDir();
    EXPECT_TRUE(backend_->SavePng(dir / name));
  }
  static bool Green(Color32 c) { return c.g > c.r + 60 && c.g > c.b + 40; }
  static bool Gold(Color32 c) { return c.r > 200 && c.g > 150 && c.b < 110; }

  std::unique_ptr<engine::SoftwareRenderBackend> backend_;
};

TEST_F(LobbyCaptureTest, FreshInstall) {
  Build();
  EnterLobby();
  loop.StepFrame(1.0 / 60);
  Save("lobby_fresh.png");
  // The start button sits green at the lower middle, over the bar.
  EXPECT_TRUE(Green(At(150, 960 - (200 + 220) / 2)));
  // The bar lies over the lobby at the bottom, its selected tab lit.
  EXPECT_FALSE(Green(At(270, 950)));
}

TEST_F(LobbyCaptureTest, AfterTenLevels) {
  coins.coins = 260;
  progression.SetCurrentLevel(11);
  Build();
  EnterLobby();
  app::LevelChestsConfig config;
  config.chests = {{{5, 10, 15, 20}, {}}};
  services::LevelChestService chests(
      std::make_shared<Calmorren::Data::InMemoryDataSource<app::LevelChestsConfig>>(config), {});
  widgets::LevelChestWidgetPresenter chest(chests);
  chest.Enter(lobby->GetLevelChestWidget());
  // The level-progress sequence has moved the bar on by the tenth win.
  Await(chest.AnimateProgress(11));
  SetAvailable(3);
  loop.StepFrame(1.0 / 60);
  Save("lobby_ten_levels.png");
  EXPECT_EQ(Screen().levelLabel->text(), "Level 11");
  EXPECT_EQ(Screen().LevelChestWidget()->sliderNumberLabel->text(), "5/5");
  EXPECT_TRUE(Screen().LivesWidget()->livesLabel->text().find(':') != std::string::npos);
}

TEST_F(LobbyCaptureTest, MidCoinFlyOut) {
  coins.coins = 260;
  Build();
  EnterLobby();
  const auto flyout = lobby->AnimateFlyingCoins(50);
  // Into the flight: the coins have burst out and turned toward the widget.
  loop.StepFrames(22, 1.0 / 60);
  Save("lobby_coin_flyout.png");
  EXPECT_FALSE(flyout.IsCompleted());
  int gold = 0;
  for (int y = 200; y < 700; y += 4)
    for (int x = 0; x < 540; x += 4) gold += Gold(At(x, y)) ? 1 : 0;
  EXPECT_GT(gold, 20) << "coins in flight over the middle of the lobby";
  loop.StepUntil([&] { return flyout.IsCompleted(); }, 300, 1.0 / 60);
  EXPECT_EQ(Screen().CoinsWidget()->LabelText(), "310");
}

}  // namespace
}  // namespace meta::testing
