/*
 * Runs the scene-changing commands against a real player loop and scene manager whose five scenes
 * do nothing on loading but record their names. Each test gets a command from a factory, steps
 * frames until its task completes, then checks the result, the recorded names and the log. A
 * refused command still completes: the refusal shows as a false result and a logged line, not as a
 * failed task.
 */
#include "app/boot/scene_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/player_loop.h"
#include "engine/runtime/scene_manager.h"
#include "engine/runtime/world.h"

namespace app {
namespace {

class RecordingLog final : public foundation::ILog {
 public:
  void Info(std::string_view message) override { lines.push_back("info: " + std::string(message)); }
  void Warn(std::string_view message) override { lines.push_back("warn: " + std::string(message)); }
  void Error(std::string_view message) override { lines.push_back("error: " + std::string(message)); }
  std::vector<std::string> lines;
};

class SceneCommandsTest : public ::testing::Test {
 protected:
  SceneCommandsTest() {
    loop_.Service<engine::World>();
    // The order here fixes the build indices from 0: Create(4) loads "MetaScene". Each callback
    // copies only the pointer, which stays valid because it points at a string literal.
    for (const char* name : {"StartUp", "IntroScene", "GamePlayScene", "ResetScene", "MetaScene"})
      scenes_.AddScene(name, [this, name](const engine::Scene&) { loaded_.emplace_back(name); });
  }

  void Run(const engine::Task<bool>& task) {
    // At most 300 frames, or five seconds of game time, so a command that hangs fails the
    // assertion instead of looping forever.
    for (int frame = 0; frame < 300 && !task.IsCompleted(); ++frame) loop_.StepFrame(1.0 / 60.0);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
  }

  // loop_ must stay ahead of scenes_, and log_ ahead of changer_ and changeScene_, because members
  // are initialised in this order.
  engine::PlayerLoop loop_;
  engine::SceneManager& scenes_ = loop_.Service<engine::SceneManager>();
  std::shared_ptr<RecordingLog> log_ = std::make_shared<RecordingLog>();
  std::shared_ptr<SceneChanger> changer_ = std::make_shared<SceneChanger>(log_);
  ChangeSceneCommand::Factory changeScene_{log_, changer_};
  std::vector<std::string> loaded_;
};

TEST_F(SceneCommandsTest, ChangesToAnotherScene) {
  auto command = changeScene_.Create(4);
  const auto run = command->TryExecute();
  Run(run);
  EXPECT_TRUE(run.Result());
  EXPECT_EQ(loaded_, std::vector<std::string>{"MetaScene"});
  EXPECT_EQ(log_->lines, (std::vector<std::string>{"info: SceneChanger created",
                                                   "info: ChangeSceneCommand created with sceneIndex: 4",
                                                   "info: Scene changed to 4"}));
}

TEST_F(SceneCommandsTest, RefusesANegativeIndex) {
  const auto run = changeScene_.Create(-1)->TryExecute();
  Run(run);
  EXPECT_FALSE(run.Result());
  EXPECT_TRUE(loaded_.empty());
  EXPECT_EQ(log_->lines.back(), "error: ChangeSceneCommand failed. Scene index is less than 0");
}

TEST_F(SceneCommandsTest, RefusesTheActiveScene) {
  Run(changeScene_.Create(2)->TryExecute());
  // Forgets the first change, so a name found later could only come from the second command.
  loaded_.clear();
  const auto again = changeScene_.Create(2)->TryExecute();
  Run(again);
  EXPECT_FALSE(again.Result());
  EXPECT_TRUE(loaded_.empty());
  EXPECT_EQ(log_->lines.back(),
            "warn: ChangeSceneCommand failed. Scene changer can't change scene, because of same index");
}

TEST_F(SceneCommandsTest, AnIndexWithNoSceneIsLoggedAndCompletes) {
  const auto run = changeScene_.Create(9)->TryExecute();
  Run(run);
  // The result is true although nothing could be loaded; only the log tells of the failure.
  EXPECT_TRUE(run.Result());
  EXPECT_EQ(log_->lines.back(), "error: Failed to load scene 9");
}

TEST_F(SceneCommandsTest, ReloadGoesThroughTheResetSceneToTheLevelScene) {
  Run(changeScene_.Create(SceneChanger::GameSceneIndex)->TryExecute());
  loaded_.clear();
  const auto reload = ReloadSceneCommand::Factory(log_, changer_).Create()->TryExecute();
  Run(reload);
  EXPECT_TRUE(reload.Result());
  EXPECT_EQ(loaded_, (std::vector<std::string>{"ResetScene", "GamePlayScene"}));
  EXPECT_EQ(scenes_.GetActiveScene().buildIndex(), SceneChanger::GameSceneIndex);
}

}  // namespace
}  // namespace app
