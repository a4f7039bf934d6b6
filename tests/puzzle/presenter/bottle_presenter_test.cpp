#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/sandbox/world_screen_presenter.h"
#include "engine/async/awaitables.h"
#include "engine/input/input.h"
#include "engine/render/texture_2d.h"
#include "presenter_fixture.h"
#include "puzzle/assembly/bottles_level_root.h"
#include "puzzle/controllers/bottles_moves_controller.h"
#include "puzzle/controllers/level_utilities.h"
#include "puzzle/controllers/tasks_group_service.h"

namespace puzzle::testing {
namespace {

using device::GlimoHapticType;

struct BottleSpec {
  float x;
  std::vector<int> colors;  // bottom first
  int viewId = 0;
};

// A level record as the level files hold it.
std::string LevelJson(const std::vector<BottleSpec>& bottles, std::vector<int> needFill,
                      std::vector<std::pair<int, int>> hidden = {}) {
  nlohmann::ordered_json level;
  for (const auto& bottle : bottles)
    level["Bottles"].push_back({{"Position", {{"x", bottle.x}, {"y", 0.0}, {"z", 0.0}}},
                                {"ViewId", bottle.viewId},
                                {"Capacity", 4},
                                {"StartColorsId", bottle.colors}});
  for (int index : needFill) level["BottlesNeedFill"].push_back({{"EntityIndex", index}});
  for (auto [index, amount] : hidden)
    level["BottlesHiddenColors"].push_back({{"EntityIndex", index}, {"Amount", amount}});
  return level.dump();
}

// Where each line of interest fell: a log line or a state seen at the end
// of a frame, in order.
class Timeline {
 public:
  void Add(std::string entry, long long frame) { entries_.push_back({std::move(entry), frame}); }
  // Index of the n-th (0-based) entry equal to `entry`; -1 when absent.
  [[nodiscard]] long Find(const std::string& entry, int nth = 0) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].text == entry && nth-- == 0) return static_cast<long>(i);
    return -1;
  }
  [[nodiscard]] long long FrameOf(long index) const { return entries_.at(static_cast<std::size_t>(index)).frame; }
  [[nodiscard]] std::vector<std::string> Matching(const std::string& suffix) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
      if (e.text.size() >= suffix.size() && e.text.compare(e.text.size() - suffix.size(), suffix.size(), suffix) == 0)
        out.push_back(e.text);
    return out;
  }

 private:
  struct Entry {
    std::string text;
    long long frame;
  };
  std::vector<Entry> entries_;
};

class BottlePresenterTest : public PresenterFixture {
 protected:
  // Steps frames, collecting the block lines and what `poll` reports, for
  // a second and then until every queue is idle (steps can be queued a few
  // frames after the move that causes them).
  template <class Poll>
  void Record(Timeline& timeline, Poll poll) {
    constexpr int kAtLeast = 60;
    for (int i = 0; i < kMaxFrames; ++i) {
      bot_->Step();
      for (auto& line : NewLines())
        if (line.find(" called ") != std::string::npos) timeline.Add(line, bot_->frames());
      poll(timeline);
      if (i >= kAtLeast && !session_->Tasks().IsAnyRunning()) return;
    }
    FAIL() << "the animation queues did not drain";
  }
  void TapAndRecord(Timeline& timeline, int index) {
    ASSERT_TRUE(bot_->Tap(index));
    for (auto& line : NewLines())
      if (line.find(" called ") != std::string::npos) timeline.Add(line, bot_->frames());
  }
};

// A (far left, three red on top) pours into the empty B, then C (one red
// on top, close to B) pours into B as well. A flies far, so C's whole pour
// is over before B's queue reaches the wait for it.
TEST_F(BottlePresenterTest, TwoPoursIntoOneBottleQueueBehindEachOtherAndTheLaterWaitStillEnds) {
  Open(LevelJson({{-90, {2, 0, 0, 0}}, {0, {}}, {14, {3, 3, 3, 0}}, {30, {}, 1}}, {3}));
  auto& poursA = *View(0).WaterPourAnimation;
  auto& poursC = *View(2).WaterPourAnimation;
  auto& waterB = *View(1).WaterView;
  bool aStreamed = false, cStreamed = false, bRose = false, bRoseAgain = false;
  const auto poll = [&](Timeline& t) {
    if (!aStreamed && poursA.startedPours() == 1) t.Add("A streams", bot_->frames()), aStreamed = true;
    if (!cStreamed && poursC.startedPours() == 1) t.Add("C streams", bot_->frames()), cStreamed = true;
    if (!bRose && waterB.GetFillAmount() > 0.001f) t.Add("B rises", bot_->frames()), bRose = true;
    if (!bRoseAgain && waterB.GetFillAmount() > 0.751f) t.Add("B rises again", bot_->frames()), bRoseAgain = true;
  };

  Timeline timeline;
  NewLines();
  TapAndRecord(timeline, 0);
  TapAndRecord(timeline, 1);
  TapAndRecord(timeline, 2);
  TapAndRecord(timeline, 1);
  Record(timeline, poll);

  // B's own queue: the pop steps around each wait and fill, nothing on push.
  EXPECT_EQ(timeline.Matching(" 1"), (std::vector<std::string>{"BlockPop called 1", "UnblockPop called 1",
                                                               "BlockPop called 1", "UnblockPop called 1"}));
  const long block1 = timeline.Find("BlockPop called 1");
  const long unblock1 = timeline.Find("UnblockPop called 1");
  const long block2 = timeline.Find("BlockPop called 1", 1);
  const long unblock2 = timeline.Find("UnblockPop called 1", 1);
  const long aStream = timeline.Find("A streams");
  const long cLanded = timeline.Find("UnblockPop called 2");
  ASSERT_GE(aStream, 0);
  ASSERT_GE(cLanded, 0);
  EXPECT_LT(block1, aStream);
  EXPECT_LT(aStream, timeline.Find("B rises")) << "B's first fill waits for A's stream";
  EXPECT_LT(timeline.Find("B rises"), unblock1);
  // The case the wait must survive: C's pour began and ended before B got to
  // waiting for it.
  EXPECT_LT(cLanded, block2);
  EXPECT_LT(block2, timeline.Find("B rises again"));
  EXPECT_LT(timeline.Find("B rises again"), unblock2);

  // Four red: B is complete, locked for good, and its celebration played.
  EXPECT_FLOAT_EQ(waterB.GetFillAmount(), 1.0f);
  EXPECT_TRUE(Bottle(1).BlockerForPop().Contains(BottlePresenter::COMPLETED_BOTTLE));
  EXPECT_TRUE(Bottle(1).BlockerForPush().Contains(BottlePresenter::COMPLETED_BOTTLE));
  EXPECT_EQ(audio_->Count("BottleRegularCompleted"), 1);
  EXPECT_EQ(audio_->Count("BottlePour"), 2);
  for (int index : {0, 1, 2}) EXPECT_FALSE(HoldsPresenterToken(index)) << "bottle " << index;
}

struct RefusedTap {
  const char* name;
  int bottle;
  long hapticTaps;  // the tap haptic follows every tap that reaches a bottle
};

class RefusedTapTest : public BottlePresenterTest, public ::testing::WithParamInterface<RefusedTap> {};

// A pours into B: while A flies and B fills, neither can be picked up; a
// completed bottle never can.
TEST_P(RefusedTapTest, TapOnBottleStillInPlayIsRefused) {
  Open(LevelJson({{-14, {1, 0, 0, 0}}, {0, {}}, {14, {2, 2, 2, 2}}, {28, {}, 1}}, {3}));
  ASSERT_TRUE(bot_->Tap(0));
  ASSERT_TRUE(bot_->Tap(1));
  bot_->Step(3);
  const auto selects = audio_->Count("BottleSelect");
  const auto taps = haptics_->Count(GlimoHapticType::BottleTap);
  const RefusedTap& tap = GetParam();

  const auto point = session_->TapPoint(tap.bottle);
  // A pouring bottle's tap area is off: a tap where it rests reaches nothing.
  const engine::Vector3 rest = session_->Board().Parent().TransformPoint(Bottle(tap.bottle).Position());
  const engine::Vector2 screen = camera_->WorldToScreenPoint(point.value_or(rest)).xy();
  loop_.Service<engine::Input>().QueuePointer(screen, true);
  bot_->Step();
  loop_.Service<engine::Input>().QueuePointer(screen, false);
  bot_->Step();

  EXPECT_EQ(audio_->Count("BottleSelect"), selects);
  if (tap.bottle != 0) EXPECT_FALSE(Bottle(tap.bottle).IsSelected());
  EXPECT_EQ(session_->Scope().Resolve<BottlesMovesController>()->CurrentBottle(), nullptr);
  EXPECT_EQ(haptics_->Count(GlimoHapticType::BottleTap) - taps, tap.hapticTaps);
}

INSTANTIATE_TEST_SUITE_P(BottlesInPlay, RefusedTapTest,
                         ::testing::Values(RefusedTap{"PouringSource", 0, 0}, RefusedTap{"FillingDestination", 1, 1},
                                           RefusedTap{"NeedFillBottle", 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BottlePresenterTest, TapHapticFollowsEveryTapAndSelectPlaysItsSound) {
  Open(LevelJson({{-14, {1, 0}}, {0, {1}}, {14, {}, 1}}, {2}));
  ASSERT_TRUE(bot_->Tap(0));
  EXPECT_TRUE(Bottle(0).IsSelected());
  ASSERT_TRUE(bot_->Tap(0));  // the same bottle again puts it down
  EXPECT_FALSE(Bottle(0).IsSelected());
  ASSERT_TRUE(bot_->Tap(2));  // the need-fill bottle cannot be picked up
  EXPECT_EQ(audio_->played, (std::vector<std::string>{"BottleSelect", "BottleDeselect"}));
  EXPECT_EQ(haptics_->Count(GlimoHapticType::BottleTap), 3);
}

// A holds two hidden red layers under a blue one; pouring the blue away
// uncovers them.
TEST_F(BottlePresenterTest, RevealTurnsTheRowsOnlyInItsOwnStepBehindThePour) {
  Open(LevelJson({{-14, {1, 1, 0}}, {0, {}}, {14, {}, 1}}, {2}, {{0, 2}}));
  const auto hidden = engine::Color32::From(Presenter(0).BuildColor(BottleColorModel{{}, 1, true, 0}));
  const auto red = engine::Color32::From(Presenter(0).BuildColor(BottleColorModel{{}, 1, false, 0}));
  ASSERT_NE(hidden, red);
  const auto rowOne = [&] {
    const auto texture = session_->Scope().Resolve<ColorsMapService>()->colorsMapTexture();
    return texture->GetPixel(static_cast<int>(View(0).WaterView->colorsParameters.x), 1);
  };

  Timeline timeline;
  NewLines();
  TapAndRecord(timeline, 0);
  TapAndRecord(timeline, 1);
  EXPECT_FALSE(Bottle(0).Colors()[0].IsHidden) << "the model reveals at once";
  std::optional<engine::Color32> rowBeforeReveal;
  Record(timeline, [&](Timeline&) {
    if (!rowBeforeReveal && timeline.Find("UnblockPop called 0") >= 0 && timeline.Find("BlockPop called 0", 1) < 0)
      rowBeforeReveal = rowOne();
  });

  EXPECT_EQ(timeline.Matching(" 0"),
            (std::vector<std::string>{"BlockPush called 0", "BlockPop called 0", "UnblockPush called 0",
                                      "UnblockPop called 0", "BlockPop called 0", "BlockPush called 0",
                                      "UnblockPop called 0", "UnblockPush called 0"}));
  const long pourEnd = timeline.Find("UnblockPush called 0");
  const long revealStart = timeline.Find("BlockPop called 0", 1);
  EXPECT_GE(timeline.FrameOf(revealStart) - timeline.FrameOf(pourEnd), 12) << "0.2 s between pour and reveal";
  ASSERT_TRUE(rowBeforeReveal.has_value());
  EXPECT_EQ(*rowBeforeReveal, hidden) << "still hidden after the pour";
  EXPECT_EQ(rowOne(), red) << "its own colour after the reveal";
}

// Every layer of A is hidden: the pour passes the rules but moves nothing.
TEST_F(BottlePresenterTest, PourThatMovesNoLayerQueuesNoPourAndLandsTheSource) {
  Open(LevelJson({{-14, {1, 0}}, {0, {}}, {14, {}, 1}}, {2}, {{0, 2}}));
  Timeline timeline;
  NewLines();
  TapAndRecord(timeline, 0);
  TapAndRecord(timeline, 1);
  ASSERT_TRUE(log_.Contains("Valid move"));
  Record(timeline, [](Timeline&) {});

  EXPECT_TRUE(timeline.Matching(" 1").empty()) << "the destination has nothing to wait for";
  // Only the reveal of A's new top runs on A.
  EXPECT_EQ(timeline.Matching(" 0"), (std::vector<std::string>{"BlockPop called 0", "BlockPush called 0",
                                                               "UnblockPop called 0", "UnblockPush called 0"}));
  EXPECT_EQ(View(0).WaterPourAnimation->startedPours(), 0);
  EXPECT_FLOAT_EQ(View(1).WaterView->GetFillAmount(), 0.0f);
  EXPECT_EQ(View(0).transform().localPosition(), Bottle(0).Position()) << "back in its slot";
  EXPECT_EQ(log_.Count(engine::LogType::Error) + log_.Count(engine::LogType::Exception), 0u);
}

TEST_F(BottlePresenterTest, UndonePourFillsBothBottlesBetweenTheirOwnBlocks) {
  Open(LevelJson({{-14, {1, 0}}, {0, {0}}, {14, {}, 1}}, {2}));
  ASSERT_TRUE(bot_->Tap(0));
  ASSERT_TRUE(bot_->Tap(1));
  ASSERT_TRUE(bot_->Settle(kMaxFrames));
  ASSERT_FLOAT_EQ(View(1).WaterView->GetFillAmount(), 0.5f);

  NewLines();
  // What undo does: the destination gives the layer back to the source.
  const ColorArray layer = Bottle(1).Pop(1, true);
  Bottle(0).Push(layer, true);
  EXPECT_TRUE(Bottle(0).BlockerForPop().IsBlocked());
  EXPECT_TRUE(Bottle(1).BlockerForPush().IsBlocked());
  EXPECT_FLOAT_EQ(View(1).WaterView->GetFillAmount(), 0.5f) << "the level moves in the fill step";
  ASSERT_TRUE(bot_->Settle(kMaxFrames));

  EXPECT_FLOAT_EQ(View(1).WaterView->GetFillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(View(0).WaterView->GetFillAmount(), 0.5f);
  const auto lines = NewLines();
  for (int index : {0, 1}) {
    std::vector<std::string> steps;
    for (const auto& line : lines)
      if (line.find(" called " + std::to_string(index)) != std::string::npos)
        steps.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(steps, (std::vector<std::string>{"BlockPush", "BlockPop", "UnblockPush", "UnblockPop"})) << index;
    EXPECT_FALSE(HoldsPresenterToken(index));
  }
}

struct Completion {
  const char* name;
  bool intoNeedFill;
  const char* sound;
};

class CompletionTest : public BottlePresenterTest, public ::testing::WithParamInterface<Completion> {};

TEST_P(CompletionTest, CompletedBottleCelebratesWithItsSoundAndHaptics) {
  // B (index 1) is the need-fill bottle in one row, a plain one in the other.
  const bool needFill = GetParam().intoNeedFill;
  Open(LevelJson({{-14, {0}}, {0, {0, 0, 0}, needFill ? 1 : 0}, {14, {}, 1}}, {needFill ? 1 : 2}));
  ASSERT_TRUE(bot_->Tap(0));
  ASSERT_TRUE(bot_->Tap(1));
  EXPECT_TRUE(Bottle(1).BlockerForPush().Contains(BottlePresenter::COMPLETED_BOTTLE)) << "locked at the move";
  ASSERT_TRUE(bot_->Settle(kMaxFrames));
  bot_->Step(60);  // the timeline may outlast the step

  EXPECT_EQ(audio_->Count(GetParam().sound), 1);
  EXPECT_EQ(audio_->Count(needFill ? "BottleRegularCompleted" : "BottleBigCompleted"), 0);
  // The celebration's timeline: the cap, then the completion.
  std::vector<GlimoHapticType> moments;
  for (auto type : haptics_->triggered)
    if (type != GlimoHapticType::BottleTap) moments.push_back(type);
  EXPECT_EQ(moments, (std::vector<GlimoHapticType>{GlimoHapticType::BottleCover, GlimoHapticType::BottleComplete}));
}

INSTANTIATE_TEST_SUITE_P(Bottles, CompletionTest,
                         ::testing::Values(Completion{"Regular", false, "BottleRegularCompleted"},
                                           Completion{"NeedFill", true, "BottleBigCompleted"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BottlePresenterTest, BottleAddedDuringPlayStaysHiddenAndOutOfPlayUntilItsShowStep) {
  Open(LevelJson({{-14, {1, 0}}, {0, {0}}, {14, {}, 1}}, {2}));
  const engine::Vector3 boardScale = session_->Board().Parent().localScale();
  auto added = std::make_shared<BottleModel>(3, 4, engine::Vector3{28, 0, 0}, 3, std::vector<std::int32_t>{});
  ASSERT_TRUE(session_->Bottles().AddWithNotification(3, added));

  ASSERT_NE(session_->Presenters().TryGetValue(3), nullptr);
  EXPECT_TRUE(added->BlockerForPush().IsBlocked());
  EXPECT_TRUE(added->BlockerForPop().IsBlocked());
  bot_->Step();
  ASSERT_TRUE(bot_->Settle(kMaxFrames));
  EXPECT_TRUE(View(3).gameObject().activeSelf());
  EXPECT_FALSE(HoldsPresenterToken(3));
  EXPECT_EQ(session_->Board().Parent().localScale(), boardScale) << "no refit for a later bottle";
}

// The visible queue of a show: hidden at once, shown by its step.
TEST_F(BottlePresenterTest, AddedBottleIsNotDrawnBeforeItsShowStepRuns) {
  Open(LevelJson({{-14, {1, 0}}, {0, {0}}, {14, {}, 1}}, {2}));
  // Keep the new bottle's queue busy so its show step cannot start yet.
  auto added = std::make_shared<BottleModel>(3, 4, engine::Vector3{28, 0, 0}, 3, std::vector<std::int32_t>{});
  auto queue = session_->Tasks().GetOrCreateSequence<BottleTasksGroup>(3, true);
  queue->Enqueue([] { return engine::Delay(0.5); });
  ASSERT_TRUE(session_->Bottles().AddWithNotification(3, added));
  bot_->Step(10);
  EXPECT_FALSE(View(3).gameObject().activeSelf());
  ASSERT_TRUE(bot_->Settle(kMaxFrames));
  EXPECT_TRUE(View(3).gameObject().activeSelf());
}

struct Board {
  const char* name;
  std::vector<BottleSpec> bottles;
};

class BoardFitTest : public BottlePresenterTest, public ::testing::WithParamInterface<Board> {};

TEST_P(BoardFitTest, BoardIsFittedInsideTheLevelArea) {
  const auto& bottles = GetParam().bottles;
  Open(LevelJson(bottles, {static_cast<int>(bottles.size()) - 1}));
  EXPECT_FALSE(session_->Screen().hasOrders()) << "a need-fill level hides the orders area";

  std::vector<engine::Bounds> boxes;
  for (const auto& [index, presenter] : session_->Presenters()) boxes.push_back(presenter->BoundsView());
  const engine::Bounds board = LevelUtilities::CalculateBounds(boxes);
  constexpr float kTolerance = 1e-3f;
  const engine::Vector3 lo = kAreaCentre - engine::Vector3{kAreaSize.x / 2, kAreaSize.y / 2, 0};
  const engine::Vector3 hi = kAreaCentre + engine::Vector3{kAreaSize.x / 2, kAreaSize.y / 2, 0};
  EXPECT_GE(board.min().x, lo.x - kTolerance);
  EXPECT_GE(board.min().y, lo.y - kTolerance);
  EXPECT_LE(board.max().x, hi.x + kTolerance);
  EXPECT_LE(board.max().y, hi.y + kTolerance);
  EXPECT_NEAR(board.center.x, kAreaCentre.x, kTolerance);
  EXPECT_NEAR(board.center.y, kAreaCentre.y, kTolerance);
  // It fills the area in the dimension that limits it.
  const bool fillsWidth = std::abs(board.size().x - kAreaSize.x) < kTolerance;
  const bool fillsHeight = std::abs(board.size().y - kAreaSize.y) < kTolerance;
  EXPECT_TRUE(fillsWidth || fillsHeight);
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardFitTest,
                         ::testing::Values(Board{"Wide", {{-40, {0}}, {-20, {1}}, {0, {}}, {20, {}}, {40, {}, 1}}},
                                           Board{"Narrow", {{-1, {0}}, {1, {}, 1}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BottlePresenterTest, WaitsForViewAndIdleQueueEndWhenTheyHold) {
  Open(LevelJson({{-14, {1, 0}}, {0, {0}}, {14, {}, 1}}, {2}));
  auto view = Presenter(0).WaitView();
  ASSERT_TRUE(view.IsCompleted()) << "the view is there once the level started";
  EXPECT_EQ(view.Result(), &View(0));
  EXPECT_TRUE(Presenter(1).WaitBusy().IsCompleted());

  ASSERT_TRUE(bot_->Tap(0));
  ASSERT_TRUE(bot_->Tap(1));
  auto busy = Presenter(1).WaitBusy();
  EXPECT_FALSE(busy.IsCompleted()) << "B fills";
  ASSERT_TRUE(loop_.StepUntil([&] { return busy.IsCompleted(); }, kMaxFrames, kFrame));
  EXPECT_FALSE(Presenter(1).AnimationSequence()->IsRunning);
}

}  // namespace
}  // namespace puzzle::testing
