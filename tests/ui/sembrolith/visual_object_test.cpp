/*
 * Tests how a VisualObject turns queued transitions into state weights, clip times and a blended
 * pose. Most tests build an object, initialise it, play a Sequence on it and then pass time by
 * hand with Tick. Play only queues; a Tick(0) afterwards starts the queued steps without letting
 * time pass, so later ticks can be read as exact times. Transitions in one group run one after
 * another, those in different groups side by side, and many of the timings below rest on that.
 * Results are read from weights, events, the graph's evaluation count or the object's position.
 */
#include "ui/sembrolith/visual_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/log.h"
#include "sembrolith_fixture.h"

namespace CalMorren::Sembrolith::testing {
namespace {

using ::testing::ElementsAre;

class VisualObjectTest : public SembrolithFixture {};

TEST_F(VisualObjectTest, InitializePutsEveryGroupInItsFirstStateAndEvaluatesOnce) {
  VisualObject& object = MakeObject();
  object.Initialize();
  EXPECT_TRUE(object.IsInitialized());
  EXPECT_FLOAT_EQ(WeightOf(object, "a"), 1);
  EXPECT_FLOAT_EQ(WeightOf(object, "b"), 0);
  EXPECT_FLOAT_EQ(WeightOf(object, "c"), 1);
  // One evaluation serves both groups, while each group has an output of its own.
  EXPECT_EQ(object.Graph()->evaluationCount(), 1);
  EXPECT_EQ(object.Graph()->outputCount(), 2);
}

TEST_F(VisualObjectTest, AnIdleObjectSwitchesItsAnimatorOffAndEvaluatesNothing) {
  VisualObject& object = MakeObject();
  object.Initialize();
  // Longer than the longest clip, which lasts 2 s, so nothing is left to advance in the ticks that
  // follow.
  object.Tick(3);  // every held clip reaches its end
  const int evaluated = object.Graph()->evaluationCount();
  object.Tick(0.016f);
  object.Tick(0.016f);
  EXPECT_FALSE(object.GetComponent<engine::Animator>()->enabled());
  EXPECT_EQ(object.Graph()->evaluationCount(), evaluated);
  // The flag asks for a single evaluation: the next tick carries it out and clears the flag.
  object.ForceAnimatorUpdate = true;
  object.Tick(0.016f);
  EXPECT_EQ(object.Graph()->evaluationCount(), evaluated + 1);
  EXPECT_FALSE(object.ForceAnimatorUpdate);
}

TEST_F(VisualObjectTest, ATickOnADisabledObjectChangesNothing) {
  VisualObject& object = MakeObject();
  object.Initialize();
  Sequence sequence({Fade("b", 0.25f)});
  sequence.Play(&object, false, false, true);
  object.set_enabled(false);
  object.ForceAnimatorUpdate = true;
  object.Tick(0.1f);
  // Still set, so the tick did not get as far as using it up. The queued fade has not begun
  // either.
  EXPECT_TRUE(object.ForceAnimatorUpdate);
  EXPECT_FLOAT_EQ(WeightOf(object, "b"), 0);
}

// `startWeight` is the weight of b before a fade of 0.25 s, `elapsed` the time ticked into it, and
// `expected` the weight of b after that.
struct FadeCase {
  const char* name;
  float startWeight;
  EaseType ease;
  float elapsed;
  float expected;
};

class CrossFades : public SembrolithFixture, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(CrossFades, WeightFollowsTheEase) {
  const FadeCase& c = GetParam();
  VisualObject& object = MakeObject();
  object.Initialize();
  State* b = nullptr;
  Group* g = nullptr;
  ASSERT_TRUE(object.TryGetState("b", b, g));
  State* e = nullptr;
  object.TryGetState("e", e, g);
  // a and e share the rest 3:1 before the fade.
  g->SetWeight(*b, c.startWeight);
  const float restA = WeightOf(object, "a");
  g->SetWeight(*e, 0.25f * (1 - c.startWeight));
  // Giving weight to e can take some from b, so b is set again. The shares of a and e are then
  // read back from the object rather than assumed.
  g->SetWeight(*b, c.startWeight);
  const float aBefore = WeightOf(object, "a");
  const float eBefore = WeightOf(object, "e");
  (void)restA;
  // The cast holds because Fade makes a TransitionDataCrossFade. The temporary pointer keeps the
  // data alive until this call returns.
  object.AddTransitionCrossFade(static_cast<const TransitionDataCrossFade&>(*Fade("b", 0.25f, c.ease)), false, false);
  object.Tick(0);  // starts it
  object.Tick(c.elapsed);
  EXPECT_NEAR(WeightOf(object, "b"), c.expected, 1e-5f);
  const float others = WeightOf(object, "a") + WeightOf(object, "e");
  // Whatever the ease does to b, the weights of a group add up to 1.
  EXPECT_NEAR(others + WeightOf(object, "b"), 1, 1e-5f);
  // Once b has reached 1 the others are at 0 and have no ratio to compare; the test also avoids
  // dividing by zero that way.
  if (aBefore + eBefore > 0 && others > 0)
    EXPECT_NEAR(WeightOf(object, "a") / others, aBefore / (aBefore + eBefore), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Fades, CrossFades,
                         ::testing::Values(FadeCase{"HalfWayFromZero", 0, EaseType::EaseInQuad, 0.125f, 0.25f},
                                           FadeCase{"DoneAfterTheDuration", 0, EaseType::EaseOutBack, 0.25f, 1},
                                           FadeCase{"FromHalfTakesHalfTheTime", 0.5f, EaseType::Linear, 0.0625f, 1},
                                           FadeCase{"FromHalfProgressStartsAtHalf", 0.5f, EaseType::Linear, 0.03125f,
                                                    0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VisualObjectTest, TheGraphBlendsClipValuesOntoTheObject) {
  VisualObject& object = MakeObject();
  object.Initialize();
  // The clip of b holds x at 100 throughout, so the position depends on the weights alone and not
  // on clip time.
  Sequence sequence({Fade("b", 0.25f)});
  sequence.Play(&object, false, false, true);
  object.Tick(0);
  object.Tick(0.125f);
  // Half of b (x = 100) over a (x = 0).
  EXPECT_NEAR(object.transform().localPosition().x, 50, 1e-3f);
  object.Tick(0.125f);
  EXPECT_NEAR(object.transform().localPosition().x, 100, 1e-3f);
}

TEST_F(VisualObjectTest, AnInstantPlayFinishesFadesAtOnceButNotOneShotsOrWaits) {
  VisualObject& object = MakeObject();
  object.Initialize();
  int completes = 0;
  Sequence fade({Fade("b", 0.25f)});
  auto sub = fade.Complete().Subscribe([&] { ++completes; });
  // The second argument asks for an instant play. It still takes a tick to run, here one of no
  // length.
  fade.Play(&object, true, false, true);
  object.Tick(0);
  EXPECT_FLOAT_EQ(WeightOf(object, "b"), 1);
  EXPECT_EQ(completes, 1);

  // State e is in group g and c in group h, so the two plays overlap and the ticks below count for
  // both.
  Sequence oneShot({OneShot("e", 1)});
  Sequence wait({Wait("c", 0.5f)});
  oneShot.Play(&object, true, false, true);
  wait.Play(&object, true, false, true);
  object.Tick(0);
  object.Tick(0.4f);
  EXPECT_FALSE(wait.LastPlay().IsCompleted());
  object.Tick(0.1f);
  EXPECT_TRUE(wait.LastPlay().IsCompleted());
  // This brings the total to 1.9 s. The exit time of 1 is a fraction of the clip, so the one-shot
  // lasts the full 2 s and not 1 s.
  object.Tick(1.4f);
  EXPECT_FALSE(oneShot.LastPlay().IsCompleted());
  object.Tick(0.1f);  // the 2 s clip has played
  EXPECT_TRUE(oneShot.LastPlay().IsCompleted());
}

TEST_F(VisualObjectTest, CompleteComesWhenTheLastEntrysGroupIsDone) {
  VisualObject& object = MakeObject();
  object.Initialize();
  std::vector<std::string> events;
  // The two fades are in different groups and run together. The order matters: Complete follows
  // the last entry, so d finishes it after 0.25 s, while b would need 1 s.
  Sequence sequence({Fade("b", 1.0f), Fade("d", 0.25f)});
  auto start = sequence.Start().Subscribe([&] { events.push_back("start"); });
  auto complete = sequence.Complete().Subscribe([&] { events.push_back("complete"); });
  sequence.Play(&object, false, false, true);
  // Subscribers can therefore rely on not being called before Play returns.
  EXPECT_TRUE(events.empty());  // nothing runs inside Play
  object.Tick(0);
  EXPECT_THAT(events, ElementsAre("start"));
  EXPECT_TRUE(sequence.IsPlaying());
  object.Tick(0.25f);
  EXPECT_THAT(events, ElementsAre("start", "complete"));
  EXPECT_FALSE(sequence.IsPlaying());
  EXPECT_LT(WeightOf(object, "b"), 1);  // the other group is still fading
}

TEST_F(VisualObjectTest, AnInterruptingPlayDropsTheEarlierPlaysComplete) {
  VisualObject& object = MakeObject();
  object.Initialize();
  Sequence first({Fade("b", 1.0f)});
  Sequence second({Fade("a", 0.25f)});
  int firstCompletes = 0, secondCompletes = 0;
  auto s1 = first.Complete().Subscribe([&] { ++firstCompletes; });
  auto s2 = second.Complete().Subscribe([&] { ++secondCompletes; });
  first.Play(&object, false, false, true);
  object.Tick(0);
  object.Tick(0.5f);
  EXPECT_FALSE(first.LastPlay().IsCompleted());
  // The third argument makes this play interrupt. It clears what is running or queued on the
  // group, including the step that would have reported the end of `first`.
  second.Play(&object, false, true, true);
  // IsCompleted tells that nothing of the play is left to run, which is not the same as its
  // Complete event having fired.
  EXPECT_TRUE(first.LastPlay().IsCompleted());  // its complete step was dropped
  // One second in all, enough for the dropped fade to have ended too, so a late event from it
  // would be counted.
  for (int i = 0; i < 10; ++i) object.Tick(0.1f);
  EXPECT_EQ(firstCompletes, 0);
  EXPECT_EQ(secondCompletes, 1);
  EXPECT_TRUE(first.IsPlaying());  // as its start step left it
}

TEST_F(VisualObjectTest, PlaysOnOneGroupWithoutInterruptRunOneAfterTheOther) {
  VisualObject& object = MakeObject();
  object.Initialize();
  std::vector<std::string> events;
  // States a and b share group g, so the second play has to queue behind the first.
  Sequence first({Wait("a", 0.5f)});
  Sequence second({Wait("b", 1.0f)});
  auto s1 = first.Complete().Subscribe([&] { events.push_back("first"); });
  auto s2 = second.Complete().Subscribe([&] { events.push_back("second"); });
  first.Play(&object, false, false, true);
  second.Play(&object, false, false, true);
  object.Tick(0);
  object.Tick(0.5f);
  EXPECT_THAT(events, ElementsAre("first"));
  // The second wait needs 1 s, yet 0.5 s is enough here: it started within the previous tick, when
  // the first one ended, and was given that tick's full 0.5 s as well.
  object.Tick(0.5f);
  EXPECT_THAT(events, ElementsAre("first", "second"));
}

TEST_F(VisualObjectTest, SequentialPlayStartsEachEntryAfterThePrevious) {
  VisualObject& object = MakeObject();
  object.Initialize();
  int completes = 0;
  // The entries lie in different groups, so a plain Play would run both waits at once and complete
  // after 0.5 s.
  Sequence sequence({Wait("c", 0.5f), Wait("a", 0.5f)});
  auto sub = sequence.Complete().Subscribe([&] { ++completes; });
  sequence.PlaySequentially(&object, false, false, true);
  object.Tick(0);
  object.Tick(0.5f);
  EXPECT_EQ(completes, 0);  // the second wait began only now
  object.Tick(0.5f);
  EXPECT_EQ(completes, 1);
}

TEST_F(VisualObjectTest, SkipFinishesWaitsInStepsOf120Seconds) {
  VisualObject& object = MakeObject();
  object.Initialize();
  int completes = 0;
  Sequence sequence({Wait("a", 300)});
  auto sub = sequence.Complete().Subscribe([&] { ++completes; });
  sequence.Play(&object, false, false, true);
  // No tick has come before this, so Skip has to start the wait as well as finish it. 300 s takes
  // three steps: 120, 240, then 360.
  sequence.Skip(object);
  EXPECT_EQ(completes, 1);
  // Left set so that the next tick evaluates the graph and shows the skipped-to pose.
  EXPECT_TRUE(object.ForceAnimatorUpdate);
}

TEST_F(VisualObjectTest, EmptySequencesDoNothingAndBadIdsFailWhenQueued) {
  // Deliberately not initialised yet; the first two plays depend on it.
  VisualObject& object = MakeObject();
  Sequence empty;
  empty.Play(nullptr, false, false, true);  // not even the object is needed
  EXPECT_FALSE(empty.IsPlaying());
  // A sequence that has never put anything in a queue has nothing outstanding and reports its last
  // play as completed.
  EXPECT_TRUE(empty.LastPlay().IsCompleted());
  Sequence sequence({Fade("b", 0.25f)});
  EXPECT_THROW(sequence.Play(&object, false, false, true), std::logic_error);  // not initialised
  object.Initialize();
  Sequence unknown({Fade("nowhere", 0.25f)});
  // The id is looked up during Play, so the error reaches the caller and not some later tick.
  EXPECT_THROW(unknown.Play(&object, false, false, true), std::out_of_range);
}

// Ids must be unique over the whole object, because TryGetState finds a state by id alone; here
// the two x are in separate groups. A group without states has no first state to enter.
TEST_F(VisualObjectTest, RepeatedIdsAndEmptyGroupsFailToInitialize) {
  engine::GameObject* twice = engine::GameObject::Create("Twice");
  auto& repeated = twice->AddComponent<VisualObject>(
      std::vector<Group>{Group(false, {MakeState("x", nullptr)}), Group(false, {MakeState("x", nullptr)})});
  EXPECT_THROW(repeated.Initialize(), std::invalid_argument);
  engine::GameObject* hollow = engine::GameObject::Create("Hollow");
  auto& empty = hollow->AddComponent<VisualObject>(std::vector<Group>{Group(false, {})});
  EXPECT_THROW(empty.Initialize(), std::out_of_range);
}

TEST_F(VisualObjectTest, ALegacyClipIsReportedAndStillUsed) {
  auto clip = MoveClip("Old", 1, 5, 5);
  clip->set_legacy(true);
  // In place before Initialize, which is where the clip is examined and reported.
  engine::LogCapture log;
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  auto& object = holder->AddComponent<VisualObject>(std::vector<Group>{Group(false, {MakeState("old", clip)})});
  object.Initialize();
  EXPECT_TRUE(log.Contains("[Sembrolith] AnimationClip 'Old' assigned to VisualObject 'Holder' is marked as Legacy."));
  // No tick is needed: Initialize has already evaluated the graph and moved the object to x = 5.
  EXPECT_NEAR(holder->transform().localPosition().x, 5, 1e-4f);
}

// `steps` are the lengths of successive ticks. `expectedReverse` is the direction after the last
// one, which PingPong can change.
struct PlaybackCase {
  const char* name;
  PlaybackMode mode;
  bool reverse;
  std::vector<float> steps;
  float expectedTime;
  bool expectedReverse;
};

class Playback : public SembrolithFixture, public ::testing::WithParamInterface<PlaybackCase> {};

TEST_P(Playback, ClipTimesWrapByMode) {
  const PlaybackCase& c = GetParam();
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  State state = MakeState("s", MoveClip("S", 2, 0, 2), c.mode);
  state.reversePlayback = c.reverse;
  auto& object = holder->AddComponent<VisualObject>(std::vector<Group>{Group(false, {state})});
  object.Initialize();
  for (const float step : c.steps) object.Tick(step);
  // The local `state` was copied into the group, so time and direction must be read from the
  // object's own state.
  State* s = nullptr;
  Group* g = nullptr;
  object.TryGetState("s", s, g);
  EXPECT_NEAR(s->Time, c.expectedTime, 1e-4f);
  EXPECT_EQ(s->reversePlayback, c.expectedReverse);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Playback,
    ::testing::Values(PlaybackCase{"HoldClampsAtTheEnd", PlaybackMode::Hold, false, {1.5f, 1.5f}, 2, false},
                      PlaybackCase{"LoopWrapsForward", PlaybackMode::Loop, false, {1.5f, 1.0f}, 0.5f, false},
                      PlaybackCase{"LoopReversedWrapsBelowZero", PlaybackMode::Loop, true, {0.5f}, 1.5f, true},
                      PlaybackCase{"PingPongTurnsAtTheEnd", PlaybackMode::PingPong, false, {1.5f, 1.0f}, 1.5f, true},
                      PlaybackCase{"PingPongTurnsAtZero", PlaybackMode::PingPong, true, {0.5f}, 0.5f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VisualObjectTest, AHeldClipStopsCountingAsActiveOnceItRests) {
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  auto& object =
      holder->AddComponent<VisualObject>(std::vector<Group>{Group(false, {MakeState("s", MoveClip("S", 0.1f, 0, 1))})});
  object.Initialize();
  // Carries the 0.1 s clip past its end in one step. That tick may still evaluate, so the count is
  // taken after it and only the next tick must add nothing.
  object.Tick(0.2f);
  const int afterEnd = object.Graph()->evaluationCount();
  object.Tick(0.2f);
  EXPECT_EQ(object.Graph()->evaluationCount(), afterEnd);
}

}  // namespace
}  // namespace CalMorren::Sembrolith::testing
