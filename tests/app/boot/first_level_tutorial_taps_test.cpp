/*
 * Checks that while the tutorial's first step permits one bottle, a tap on another selects nothing
 * and a tap on the permitted one selects it. The fixture boots the game, finds the level scene and
 * its last child scope, and turns a bottle index into a press and release on the screen. Tests
 * wait for StepShown before tapping, because the board is built from a live level scope.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/api/game_camera.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/game_scenes.h"
#include "app/boot/gameplay_lifetime_scope.h"
#include "app/boot/level_board.h"
#include "app/boot/project_lifetime_scope.h"
#include "engine/android/java_class_registry.h"
#include "engine/input/input.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "level/flow/tutorial_raycast_filter.h"
#include "puzzle/model/bottle_model.h"
#include "puzzle/model/model_dictionaries.h"

namespace app {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The whole game booted headless on a fresh data folder, which goes
// straight into level 1 and its tutorial; taps come through the game
// camera as a player's would.
class FirstLevelTutorialTapsTest : public ::testing::Test {
 protected:
  FirstLevelTutorialTapsTest() {
    RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
    loop_.Service<engine::World>();
    StartGame(loop_, {});
  }
  // Start-up's asynchronous steps settle before the loop goes.
  ~FirstLevelTutorialTapsTest() override { loop_.StepFrames(240, kFrame); }

  GameplayLifetimeScope* Scene() {
    // Searched afresh on each call, since the scene appears during start-up; dead objects and
    // scopes without a container are passed over.
    for (engine::GameObject* object : loop_.Service<engine::World>().objects())
      if (auto* scene = object->IsAlive() ? object->GetComponent<GameplayLifetimeScope>() : nullptr)
        if (scene->Container()) return scene;
    return nullptr;
  }
  engine::di::LifetimeScope* LevelScope() {
    GameplayLifetimeScope* scene = Scene();
    if (scene == nullptr || scene->Container()->children().empty()) return nullptr;
    return scene->Container()->children().back().get();
  }
  // A tutorial step permits some object.
  bool StepShown() {
    GameplayLifetimeScope* scene = Scene();
    if (scene == nullptr || LevelScope() == nullptr) return false;
    const auto* filter = scene->Container()->Resolve<level::gameplay::TutorialRaycastFilterService>()->Filter();
    return filter != nullptr && filter->IsAnyPermitted();
  }
  void TapBottle(int index) {
    const LevelBoard board(*LevelScope());
    const auto point = board.TapPoint(index);
    // A fatal assertion in a helper leaves only the helper, so the calling test runs on after it.
    ASSERT_TRUE(point.has_value()) << index;
    const engine::Camera* camera = ProjectLifetimeScope::FindLoaded()->Container()->Resolve<GameCamera>()->Camera();
    // The board gives a world point, while the input service takes screen coordinates.
    const engine::Vector2 screen = camera->WorldToScreenPoint(*point).xy();
    auto& input = loop_.Service<engine::Input>();
    // Press and release fall on separate frames. The release frame and four more pass before the
    // caller reads the selection.
    input.QueuePointer(screen, true);
    loop_.StepFrame(kFrame);
    input.QueuePointer(screen, false);
    loop_.StepFrames(5, kFrame);
  }
  bool IsSelected(int index) {
    return LevelScope()->Resolve<puzzle::BottleModelDictionary>()->TryGetValue(index)->IsSelected();
  }

  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  engine::PlayerLoop loop_;
};

TEST_F(FirstLevelTutorialTapsTest, ATapOutsideThePermittedBottleDoesNothing) {
  // Waits at most 1200 frames, 20 seconds of game time; the assertion below tells a shown step
  // from a wait that ran out.
  loop_.StepUntil([this] { return StepShown(); }, 1200, kFrame);
  ASSERT_TRUE(StepShown()) << "the tutorial's first step never came";
  // Its first step points at bottle 0.
  TapBottle(1);
  EXPECT_FALSE(IsSelected(1)) << "a bottle the tutorial does not point at took the tap";
  // Comes second, so the other bottle was tried while the first step still stood.
  TapBottle(0);
  EXPECT_TRUE(IsSelected(0));
}

}  // namespace
}  // namespace app
