#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "flow/asset_source.h"
#include "level/screens/bottom_bar_gameplay_screen.h"
#include "level/screens/gameplay_screen_handles.h"
#include "level/screens/main_gameplay_screen.h"
#include "level/screens/power_up_shuffle_gameplay_screen.h"
#include "level/screens/screen_doubles.h"

namespace level::screens::testing {

// A loop with a world and the in-level screens' prefabs registered.
class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() {
    loop_.Service<engine::World>();
    RegisterMainGameplayScreenPrefabs();
    RegisterBottomBarGameplayScreenPrefab();
    RegisterPowerUpShuffleGameplayScreenPrefab();
  }

  // Runs frames until the task is done (at most `frames`).
  template <class T>
  T Await(const engine::Task<T>& task, int frames = 60) {
    loop_.StepUntil([&] { return task.IsCompleted(); }, frames);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }

  // Taps a toolkit button or toggle of an open screen.
  template <class Control>
  static void Tap(Control* control) {
    ASSERT_NE(control, nullptr);
    engine::PointerEventData data;
    control->OnPointerClick(data);
  }

  engine::PlayerLoop loop_;
  GameplayScreenHandles handles_ = GameplayScreenHandles::Load().value();
  NoCamera camera_;
  FixedSafeArea safeArea_;
};

}  // namespace level::screens::testing
