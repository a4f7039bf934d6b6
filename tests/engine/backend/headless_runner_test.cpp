/*
 * Checks that the headless runner starts the game while it is being constructed and then steps its
 * player loop in fixed time steps until a frame count, a condition or a quit request ends the run.
 */
#include "engine/backend/headless_runner.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace engine {
namespace {

TEST(HeadlessRunner, StartsTheGameBeforeTheFirstFrame) {
  std::int64_t frames_at_start = -1;
  bool input_ready = false;
  HeadlessRunner runner([&](PlayerLoop& loop) {
    frames_at_start = loop.time().frame_count();
    input_ready = loop.TryService<Input>() != nullptr;
  });
  EXPECT_EQ(frames_at_start, 0);
  EXPECT_TRUE(input_ready);
  EXPECT_EQ(&PlayerLoop::Current(), &runner.loop());
}

TEST(HeadlessRunner, StepsFramesOfFixedDelta) {
  HeadlessRunner runner;
  EXPECT_EQ(runner.RunFrames(120), 120);
  EXPECT_EQ(runner.loop().time().frame_count(), 120);
  // 120 frames at 1/60 s make 2 s; the later 30 frames at 1/30 s add 1 s.
  EXPECT_NEAR(runner.loop().time().time(), 2.0, 1e-9);
  EXPECT_NEAR(runner.loop().time().delta_time(), 1.0 / 60, 1e-12);

  runner.loop().time().set_target_frame_rate(30);
  runner.RunFrames(30);
  EXPECT_NEAR(runner.loop().time().time(), 3.0, 1e-9);
}

TEST(HeadlessRunner, RunUntilStopsWhenDoneOrAtTheCap) {
  HeadlessRunner runner;
  PlayerLoop& loop = runner.loop();
  EXPECT_TRUE(runner.RunUntil([&] { return loop.time().frame_count() >= 10; }, 100));
  EXPECT_EQ(loop.time().frame_count(), 10);
  EXPECT_FALSE(runner.RunUntil([] { return false; }, 5));
  // The cap counts the frames of this call, not of the loop: 10 + 5 = 15.
  EXPECT_EQ(loop.time().frame_count(), 15);
}

TEST(HeadlessRunner, QuitEndsTheRun) {
  HeadlessRunner runner;
  runner.loop().Add(LoopPhase::Update, [&] {
    if (runner.loop().time().frame_count() == 3) runner.loop().RequestQuit();
  });
  // The frame that asks to quit is finished and counted; a later run adds none.
  EXPECT_EQ(runner.RunFrames(50), 3);
  EXPECT_FALSE(runner.RunUntil([] { return false; }, 50));
  EXPECT_EQ(runner.loop().time().frame_count(), 3);
}

}  // namespace
}  // namespace engine
