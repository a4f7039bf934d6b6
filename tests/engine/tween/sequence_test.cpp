/*
 * Plays sequences frame by frame on the fixture's manual clock and compares the tweened floats and
 * a callback counter with tables. Sequences are built from small linear tweens on x and y, so
 * expected values follow directly from elapsed time. The tests cover placement on the timeline,
 * both loop types, killing, nesting, and which additions are refused. Handles may be dropped after
 * building, since the manager plays the sequence on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "engine/tween/tween_fixture.h"
#include "engine/tween/value_tween.h"

namespace engine::tween {
namespace {

class SequenceTest : public TweenTest {
 protected:
  // The getter and setter keep a reference to v, so v has to stay alive for as long as frames move
  // the tween.
  Tween TweenOf(float& v, float end, float duration) {
    return To([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
  }
  // x: 0 -> 10 over [0, 1]; y: 0 -> 4 over [0.5, 1.5]; a pause to 2.0;
  // a mark at 2.0; x: back to 0 over [2.0, 2.5].
  Sequence Build() {
    // Append and AppendInterval work from the current end, and Insert can push that end out. The y
    // tween finishes at 1.5, after x at 1, so the pause covers 1.5 to 2.0 and the whole lasts 2.5.
    return Sequence::Create()
        .Append(TweenOf(x, 10, 1))
        .Insert(0.5f, TweenOf(y, 4, 1))
        .AppendInterval(0.5f)
        .AppendCallback([this] { ++marks; })
        .Append(TweenOf(x, 0, 0.5f));
  }
  float x = 0, y = 0;
  int marks = 0;
};

TEST_F(SequenceTest, InsertsProduceTheTableValues) {
  struct Row {
    double time;
    float x, y;
    int marks;
  };
  const std::vector<Row> table = {
      {0.25, 2.5f, 0, 0}, {0.5, 5, 0, 0},  {0.75, 7.5f, 1, 0}, {1.0, 10, 2, 0}, {1.5, 10, 4, 0},
      {1.75, 10, 4, 0},   {2.0, 10, 4, 1}, {2.25, 5, 4, 1},    {2.5, 0, 4, 1},  {3.0, 0, 4, 1},
  };
  Sequence sequence = Build();
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
  double now = 0;
  for (const Row& row : table) {
    // Rows are unevenly spaced, so the frame count comes from the gap: from 1.0 to 1.5 it is 0.5 /
    // 0.25 + 0.5 = 2.5, cut to 2 frames. Adding 0.5 makes the cast round to nearest.
    loop.StepFrames(static_cast<int>((row.time - now) / 0.25 + 0.5), 0.25);
    now = row.time;
    EXPECT_NEAR(x, row.x, 1e-4f) << "x at " << row.time;
    EXPECT_NEAR(y, row.y, 1e-4f) << "y at " << row.time;
    EXPECT_EQ(marks, row.marks) << "marks at " << row.time;
  }
  EXPECT_TRUE(sequence.IsComplete());
  // Finishing releases the sequence and the tweens inside it, so both counts return to zero.
  EXPECT_EQ(manager().live_tweens(), 0);
  EXPECT_EQ(manager().live_sequences(), 0);
}

TEST_F(SequenceTest, OneLongFrameRunsEverythingInTimeOrder) {
  Build();
  // One frame of 5 s overshoots the whole 2.5 s. If the steps did not run in timeline order, x
  // could end at 10 instead of 0.
  loop.StepFrame(5);
  EXPECT_NEAR(x, 0, 1e-5f);  // the later tween of x wins
  EXPECT_NEAR(y, 4, 1e-5f);
  EXPECT_EQ(marks, 1);
}

TEST_F(SequenceTest, RestartLoopsRewindAndRepeatCallbacks) {
  // At 1.0 the callback fires and x already shows the second cycle's start, 0. At 2.0 no cycle
  // follows, so x stays at 1, and the ninth frame changes nothing.
  Sequence::Create().Append(TweenOf(x, 1, 1)).AppendCallback([this] { ++marks; }).SetLoops(2);
  // (x, marks) after each 0.25 s frame; at 1.0 the second cycle starts over.
  const std::vector<std::pair<float, int>> table = {{0.25f, 0}, {0.5f, 0},  {0.75f, 0}, {0, 1}, {0.25f, 1},
                                                    {0.5f, 1},  {0.75f, 1}, {1, 2},     {1, 2}};
  for (std::size_t i = 0; i < table.size(); ++i) {
    loop.StepFrame(0.25);
    EXPECT_NEAR(x, table[i].first, 1e-5f) << "frame " << i + 1;
    EXPECT_EQ(marks, table[i].second) << "frame " << i + 1;
  }
}

TEST_F(SequenceTest, YoyoPlaysBackwards) {
  // The second cycle runs the timeline from its end: y falls from 2 to 0 between 2 s and 3 s, and
  // then x falls from 1 to 0 by 4 s.
  Sequence::Create().Append(TweenOf(x, 1, 1)).Append(TweenOf(y, 2, 1)).SetLoops(2, LoopType::Yoyo);
  // (x, y) after each 0.5 s frame.
  const std::vector<std::pair<float, float>> table = {{0.5f, 0}, {1, 0}, {1, 1},    {1, 2},
                                                      {1, 1},    {1, 0}, {0.5f, 0}, {0, 0}};
  for (std::size_t i = 0; i < table.size(); ++i) {
    loop.StepFrame(0.5);
    EXPECT_NEAR(x, table[i].first, 1e-5f) << "frame " << i + 1;
    EXPECT_NEAR(y, table[i].second, 1e-5f) << "frame " << i + 1;
  }
}

TEST_F(SequenceTest, KillingTheSequenceKillsWhatItHolds) {
  std::vector<std::string> calls;
  Tween inner = TweenOf(x, 10, 1).OnKill([&] { calls.push_back("inner"); });
  Sequence sequence = Sequence::Create().Append(inner).OnKill([&] { calls.push_back("sequence"); });
  loop.StepFrame(0.25);
  inner.Kill();  // owned by the sequence: ignored
  EXPECT_TRUE(inner.IsActive());
  sequence.Kill();
  // The held tween's kill callback runs before that of the sequence.
  EXPECT_EQ(calls, (std::vector<std::string>{"inner", "sequence"}));
  loop.StepFrame(0.25);
  EXPECT_NEAR(x, 2.5f, 1e-5f);
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, KillWithCompleteRunsToTheEnd) {
  Sequence sequence = Build();
  loop.StepFrame(0.25);
  // Completing from 0.25 jumps over the rest of the timeline but still applies both later tweens
  // and runs the pending callback once.
  sequence.Kill(true);
  EXPECT_NEAR(x, 0, 1e-5f);
  EXPECT_NEAR(y, 4, 1e-5f);
  EXPECT_EQ(marks, 1);
  EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTest, RefusesTweensThatCannotGoIn) {
  Tween running = TweenOf(x, 1, 1);
  loop.StepFrame(0.25);
  Sequence first = Sequence::Create();
  first.Append(running);  // already playing
  EXPECT_TRUE(log.Contains("only a tween that has not started"));
  EXPECT_EQ(first.Duration(), 0);

  Tween fresh = TweenOf(y, 1, 1);
  first.Append(fresh);
  Sequence second = Sequence::Create().Append(fresh);  // already in `first`
  EXPECT_EQ(second.Duration(), 0);
  // The refused append leaves the tween where it was: the first sequence keeps its length of 1.
  EXPECT_EQ(first.Duration(), 1);

  loop.StepFrame(0.25);
  first.AppendInterval(1);  // started: fixed
  EXPECT_TRUE(log.Contains("cannot add to a sequence that has started"));
  EXPECT_EQ(first.Duration(), 1);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
  // The inner sequence starts at 0.5 in its parent's time, not when it is created, so y stays 0
  // for two frames, peaks at 1.0 s and is back at 0 by 1.5 s.
  Sequence inner = Sequence::Create().Append(TweenOf(y, 1, 0.5f)).Append(TweenOf(y, 0, 0.5f));
  Sequence::Create().Append(TweenOf(x, 1, 0.5f)).Append(inner);
  const std::vector<std::pair<float, float>> table = {{0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {1, 0.5f}, {1, 0}};
  for (const auto& [expected_x, expected_y] : table) {
    loop.StepFrame(0.25);
    EXPECT_NEAR(x, expected_x, 1e-5f);
    EXPECT_NEAR(y, expected_y, 1e-5f);
  }
}

}  // namespace
}  // namespace engine::tween
