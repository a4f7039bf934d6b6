#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/sandbox/level_sandbox.h"
#include "app/sandbox/puzzle_bot.h"
#include "app/sandbox/sandbox_audio_service.h"
#include "engine/android/java_class_registry.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "levels/level_files.h"
#include "platform/haptics/desktop_haptic_helper.h"
#include "puzzle/controllers/tasks_group_service.h"

namespace sandbox::testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A level folder of its own for each test, filled from the shipped levels.
class LevelSandboxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("sandbox_levels_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Shipped level `shipped` becomes level `number` of the folder.
  void Place(int number, int shipped) {
    std::filesystem::copy_file(BuiltInLevels().PathOf(shipped), BuiltInLevels(folder_).PathOf(number));
  }
  void PlaceText(int number, const std::string& text) { std::ofstream(BuiltInLevels(folder_).PathOf(number)) << text; }

  // Plays the sandbox's current level along the stored solution of shipped
  // level `shipped`.
  void Solve(LevelSandbox& sandbox, int shipped) {
    PuzzleBot bot(loop_, sandbox.Camera(), *sandbox.Session(), kFrame);
    const auto solution = levels::ReadSolutionFile(BuiltInLevels::DefaultFolder() / levels::SolutionFileName(shipped));
    for (const auto& move : solution.moves) ASSERT_TRUE(bot.TryPour({move.from, move.to}, 300));
  }
  // Steps until `done`, at most `frames`.
  bool StepUntil(const std::function<bool()>& done, int frames) { return loop_.StepUntil(done, frames, kFrame); }

  engine::testing::ScopedDataFolder data_;
  engine::PlayerLoop loop_;
  engine::LogCapture log_;
  std::filesystem::path folder_;
};

TEST_F(LevelSandboxTest, WonLevelIsFollowedByTheNextAndTheLastByTheFirst) {
  Place(1, 1);
  Place(2, 2);
  LevelSandbox sandbox(loop_, BuiltInLevels(folder_));
  ASSERT_NE(sandbox.Session(), nullptr);
  EXPECT_EQ(sandbox.Session()->LevelNumber(), 1);

  Solve(sandbox, 1);
  // The win's pause, the queues and the delay before the next level.
  ASSERT_TRUE(StepUntil([&] { return sandbox.Session()->LevelNumber() == 2; }, 60 * 10));
  EXPECT_EQ(sandbox.LevelsWon(), 1);
  EXPECT_EQ(sandbox.Session()->WinCount(), 0);

  Solve(sandbox, 2);
  ASSERT_TRUE(StepUntil([&] { return sandbox.Session()->LevelNumber() == 1; }, 60 * 10));
  EXPECT_EQ(sandbox.LevelsWon(), 2);
}

// Playing a level reaches the phone's vibrator through the game's haptic
// queue, and its sounds are played through the sound manager.
TEST_F(LevelSandboxTest, PlayingFeelsAndSoundsThroughTheDeviceServices) {
  auto helper = std::make_shared<platform::DesktopHapticHelper>();
  const engine::android::ScopedJavaClass installed(helper);
  Place(1, 1);
  LevelSandbox sandbox(loop_, BuiltInLevels(folder_));
  Solve(sandbox, 1);
  loop_.StepFrames(30, kFrame);
  const auto triggers = helper->CallsOf("trigger");
  ASSERT_FALSE(triggers.empty());
  // Bottle taps are light impacts, and the queue keeps its cooldown.
  EXPECT_EQ(triggers.front().number, 1);
  const auto* manager = engine::GameObject::FindFirstObjectByType<Calmorren::Sound::SoundManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(manager->audioSourcePool().empty());
}

// On the default 540 x 960 screen: every power-up button keeps the look's
// margin (48 reference units, half that here) from the screen's edges, and
// the level area ends above the buttons.
TEST_F(LevelSandboxTest, PowerUpBarStaysOnScreenAndClearOfTheLevelArea) {
  constexpr float kScreenWidth = 540;
  constexpr float kMargin = 24;
  Place(1, 70);
  LevelSandbox sandbox(loop_, BuiltInLevels(folder_), 1, true);
  ASSERT_NE(sandbox.Session(), nullptr);
  loop_.StepFrame(kFrame);
  const auto buttons = engine::GameObject::FindObjectsByType<engine::Button>();
  ASSERT_EQ(buttons.size(), 3u);
  float barTop = 0;
  for (const engine::Button* button : buttons) {
    const auto corners = button->GetComponent<engine::RectTransform>()->GetWorldCorners();
    EXPECT_GE(corners[0].x, kMargin - 0.5f) << button->gameObject().name();
    EXPECT_LE(corners[2].x, kScreenWidth - kMargin + 0.5f) << button->gameObject().name();
    EXPECT_GE(corners[0].y, kMargin - 0.5f) << button->gameObject().name();
    barTop = std::max(barTop, corners[2].y);
  }
  const LevelArea area = sandbox.Area();
  const float areaBottom = sandbox.Camera().WorldToScreenPoint(area.centre - engine::Vector3{0, area.size.y / 2, 0}).y;
  EXPECT_GT(areaBottom, barTop);
}

TEST_F(LevelSandboxTest, LevelThatCannotBePlayedIsPassedOver) {
  PlaceText(1, "{\"Data\": {\"Bottles\": [{\"Capacity\": \"four\"}]}}");
  Place(2, 1);
  LevelSandbox sandbox(loop_, BuiltInLevels(folder_));
  ASSERT_NE(sandbox.Session(), nullptr);
  EXPECT_EQ(sandbox.Session()->LevelNumber(), 2);
  EXPECT_TRUE(log_.Contains("Level_1.asset"));
}

TEST_F(LevelSandboxTest, NoPlayableLevelEndsTheGame) {
  PlaceText(1, "not a level");
  LevelSandbox sandbox(loop_, BuiltInLevels(folder_));
  EXPECT_EQ(sandbox.Session(), nullptr);
  EXPECT_TRUE(loop_.quit_requested());
}

}  // namespace
}  // namespace sandbox::testing
