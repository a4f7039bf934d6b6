/*
 * Runs the tutorial presenters in a small scene and checks what is drawn, in what order, and which
 * taps get through. The fixture builds the scene and presenters anew for each test, moves time by
 * stepping the player loop, and ends a step by completing the source that the step's condition
 * returned. A test that goes on to another step calls End before the next Step, as next_ holds a
 * single open source. Screens are found by searching the world, while taps go in as queued pointer
 * input and come back through a list that both buttons write to.
 */
#include <gtest/gtest.h>

#include "engine/async/completion_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_test_objects.h"
#include "level/api/sorting_data_lookup.h"
#include "level/flow/tutorial_tap_screen_presenter.h"

namespace level::gameplay {
namespace {

// Passes the test's camera on through the interface the presenters take. It holds a plain pointer
// and does not own the camera, so it is useful only while the camera's object exists.
class FixedCamera final : public app::GameCamera {
 public:
  explicit FixedCamera(engine::Camera* camera) : camera_(camera) {}
  [[nodiscard]] engine::Camera* Camera() const override { return camera_; }

 private:
  engine::Camera* camera_;
};

// A board camera 8 units behind a bottle drawn in the sorting group
// "Selection" (order 10), and a canvas (layer "UI", order 30, plane 5) with
// two buttons side by side that take taps through a filtered raycaster.
class TutorialOverlaysTest : public ::testing::Test {
 protected:
  // The order counts: the camera is wrapped before any presenter receives it, and the tap
  // presenter comes last because it is given the same dim, finger, message and filter objects the
  // fixture keeps. That sharing lets a test ask finger_ or dim_ directly what a step did to it.
  TutorialOverlaysTest() {
    loop_.Service<engine::World>();
    RegisterTutorialScreenPrefabs();
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->transform().set_position({0, 0, -10});
    camera_ = &cameraObject->AddComponent<engine::Camera>();
    gameCamera_ = std::make_shared<FixedCamera>(camera_);

    engine::GameObject* board = engine::GameObject::Create("Board");
    auto& group = board->AddComponent<engine::SortingGroup>();
    group.set_sortingLayerName("Selection");
    group.set_sortingOrder(10);
    bottle_ = engine::GameObject::Create("Bottle", &board->transform());
    // The sorting tests derive their distance from this z: -2 against the camera's -10 gives 8.
    // Moving either object changes the expected plane distances.
    bottle_->transform().set_position({1, 2, -2});

    engine::RectTransform& canvasRect = engine::MakeRect("Buttons");
    auto& canvas = canvasRect.gameObject().AddComponent<engine::Canvas>();
    canvas.set_sortingLayerName("UI");
    canvas.set_sortingOrder(30);
    canvas.set_planeDistance(5);
    canvasRect.gameObject().AddComponent<ui::helpers::FilteredGraphicRaycaster>();
    // The anchors split the canvas at half its width, so the points TapAt uses, at 0.25 and 0.75
    // of the screen, fall in the middle of one button each.
    left_ = &Button("Left", canvasRect, {0, 0}, {0.5f, 1});
    right_ = &Button("Right", canvasRect, {0.5f, 0}, {1, 1});
    loneObject_ = engine::GameObject::Create("Lone");

    const auto handles = std::make_shared<TutorialScreenHandles>(TutorialScreenHandles::Shipped());
    dim_ = std::make_shared<TutorialDimScreenPresenter>(handles, gameCamera_);
    finger_ = std::make_shared<TutorialFingerScreenPresenter>(handles, gameCamera_);
    message_ = std::make_shared<TutorialMessageScreenPresenter>(handles, gameCamera_);
    filters_ = std::make_shared<TutorialRaycastFilterService>();
    tap_ = std::make_shared<TutorialTapScreenPresenter>(gameCamera_, dim_, finger_, message_, filters_);
    Frames(1);
  }
  // The body runs while every member still exists, so overlays and the tap filter left by an
  // unfinished step are taken down before the presenters and the loop go.
  ~TutorialOverlaysTest() override { tap_->Hide(); }

  engine::GameObject& Button(const std::string& name, engine::RectTransform& parent, engine::Vector2 min,
                             engine::Vector2 max) {
    engine::RectTransform& rect = engine::MakeRect(name, &parent);
    rect.set_layout(engine::AnchoredRect{min, max, {0, 0}, {0, 0}});
    rect.gameObject().AddComponent<engine::Image>();
    rect.gameObject().AddComponent<engine::PointerRecorder>(&taps_);
    return rect.gameObject();
  }
  // The step is fixed at a sixtieth of a second, which makes waits countable in frames: Frames(40)
  // is about 0.67 seconds.
  void Frames(int count) { loop_.StepFrames(count, 1.0 / 60); }
  // A tap at the left or right half of the screen; what it reached.
  std::vector<std::string> TapAt(bool left) {
    taps_.clear();
    const auto& screen = loop_.Service<engine::Screen>();
    const engine::Vector2 point{screen.width() * (left ? 0.25f : 0.75f), screen.height() * 0.5f};
    // Press and release use the same point but separate frames, so the loop sees one after the
    // other before the list is read.
    loop_.Service<engine::Input>().QueuePointer(point, true);
    Frames(1);
    loop_.Service<engine::Input>().QueuePointer(point, false);
    Frames(1);
    std::vector<std::string> clicks;
    // A line is a name, a colon and an event, so "Left:click" gives "Left". Other events are
    // dropped, and a blocked tap leaves the result empty.
    for (const auto& line : taps_)
      if (line.ends_with(":click")) clicks.push_back(line.substr(0, line.find(':')));
    return clicks;
  }
  // A step on `target` that lasts until End() is called.
  engine::Task<> Step(engine::GameObject& target, std::string message = "Tap the bottle") {
    next_ = std::make_shared<engine::TaskCompletionSource<>>();
    // The lambda holds its own reference to the source, so the step can still complete after End
    // has emptied next_. It also captures the fixture, to count how often the condition is asked
    // for.
    return tap_->Show(target, std::move(message), [this, next = next_] {
      ++conditionsAsked_;
      return next->GetTask();
    });
  }
  // Empties next_ before completing the source. It needs an open Step before it: a second End in a
  // row would go through a null pointer.
  void End() { std::exchange(next_, nullptr)->TrySetResult(); }

  // Gives the first live object's screen component, or null when there is none. IsAlive comes
  // first so that a dead object still in the list is not queried.
  template <class Screen>
  static Screen* Live() {
    for (engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects())
      if (auto* screen = object->IsAlive() ? object->GetComponent<Screen>() : nullptr) return screen;
    return nullptr;
  }

  // Declared first, so it is built before the constructor body uses it and destroyed after the
  // presenters and sources below.
  engine::PlayerLoop loop_;
  engine::Camera* camera_ = nullptr;
  std::shared_ptr<FixedCamera> gameCamera_;
  engine::GameObject* bottle_ = nullptr;
  engine::GameObject* left_ = nullptr;
  engine::GameObject* right_ = nullptr;
  engine::GameObject* loneObject_ = nullptr;
  std::vector<std::string> taps_;
  std::shared_ptr<TutorialDimScreenPresenter> dim_;
  std::shared_ptr<TutorialFingerScreenPresenter> finger_;
  std::shared_ptr<TutorialMessageScreenPresenter> message_;
  std::shared_ptr<TutorialRaycastFilterService> filters_;
  std::shared_ptr<TutorialTapScreenPresenter> tap_;
  std::shared_ptr<engine::TaskCompletionSource<>> next_;
  int conditionsAsked_ = 0;
};

// The target is a name and not a pointer because the table is built outside the fixture, before
// its objects exist.
struct SortingRow {
  const char* target;
  bool found;
  std::string layer;
  int order;
  float distance;
};

class SortingDataTest : public TutorialOverlaysTest, public ::testing::WithParamInterface<SortingRow> {};

TEST_P(SortingDataTest, DescribesTheTargetFromItsSortingGroupOrCanvas) {
  engine::GameObject* target = std::string(GetParam().target) == "bottle"   ? bottle_
                               : std::string(GetParam().target) == "button" ? left_
                                                                            : loneObject_;
  // Starts from stale values so that the "lone" row proves a failed lookup clears the target,
  // order and distance instead of leaving the 99s.
  SortingData data{target, "stale", 99, 99};
  EXPECT_EQ(TryCreateSortingData(*target, *camera_, data), GetParam().found);
  EXPECT_EQ(data.Target, GetParam().found ? target : nullptr);
  EXPECT_EQ(data.SortingLayerName, GetParam().layer);
  EXPECT_EQ(data.SortingOrder, GetParam().order);
  EXPECT_FLOAT_EQ(data.PlaneDistance, GetParam().distance);
}

INSTANTIATE_TEST_SUITE_P(Targets, SortingDataTest,
                         ::testing::Values(SortingRow{"bottle", true, "Selection", 10, 8},
                                           SortingRow{"button", true, "UI", 30, 5},
                                           SortingRow{"lone", false, "", 0, 0}));

// The bottle's group has order 10 and lies at distance 8. The dim takes order 9 at the same
// distance, and the finger takes order 11 at distance 7, one unit nearer the camera.
TEST_F(TutorialOverlaysTest, AStepPutsTheDimJustBehindAndTheFingerAndMessageJustInFrontOfTheTarget) {
  const engine::Task<> step = Step(*bottle_);
  Frames(2);
  const auto* dim = Live<TutorialDimScreen>();
  const auto* finger = Live<TutorialFingerScreen>();
  const auto* message = Live<TutorialMessageScreen>();
  ASSERT_NE(dim, nullptr);
  ASSERT_NE(finger, nullptr);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(dim->canvas->sortingLayerName(), "Selection");
  EXPECT_EQ(dim->canvas->sortingOrder(), 9);
  EXPECT_FLOAT_EQ(dim->canvas->planeDistance(), 8);
  EXPECT_EQ(finger->canvas->sortingLayerName(), "Selection");
  EXPECT_EQ(finger->canvas->sortingOrder(), 11);
  EXPECT_FLOAT_EQ(finger->canvas->planeDistance(), 7);
  EXPECT_EQ(message->canvas->sortingOrder(), 11);
  EXPECT_EQ(message->messageText->text(), "Tap the bottle");
  EXPECT_TRUE(dim_->IsOpened() && finger_->IsOpened() && message_->IsOpened());
  EXPECT_FALSE(step.IsCompleted()) << "the step lasts until its condition";
  End();
  // No frame passes after End, so completing the condition must finish the step within that same
  // call.
  EXPECT_TRUE(step.IsCompletedSuccessfully());
}

TEST_F(TutorialOverlaysTest, OnlyTheTargetTakesTapsDuringAStepNothingBetweenStepsEverythingAfterHide) {
  // Checked before any step, to show that the tap reaches the button when nothing filters it; the
  // empty results below would otherwise prove little.
  EXPECT_EQ(TapAt(true), std::vector<std::string>{"Left"});
  const engine::Task<> step = Step(*left_);
  Frames(2);
  EXPECT_EQ(TapAt(false), std::vector<std::string>{}) << "another object";
  EXPECT_EQ(TapAt(true), std::vector<std::string>{"Left"}) << "the target";
  End();
  // Ending a step does not lift the filter. Even the last target stays blocked until Hide, so a
  // tap cannot slip through between two steps.
  EXPECT_EQ(TapAt(true), std::vector<std::string>{}) << "between steps";
  EXPECT_EQ(TapAt(false), std::vector<std::string>{});
  tap_->Hide();
  EXPECT_EQ(TapAt(true), std::vector<std::string>{"Left"});
  EXPECT_EQ(TapAt(false), std::vector<std::string>{"Right"});
  EXPECT_FALSE(dim_->IsOpened() || finger_->IsOpened() || message_->IsOpened());
}

TEST_F(TutorialOverlaysTest, ANewTargetWaitsForTheFingerAndMessageToCloseAndATenthOfASecondTheSameTargetDoesNot) {
  engine::Task<> first = Step(*left_);
  Frames(2);
  End();
  engine::Task<> same = Step(*left_);
  Frames(1);
  EXPECT_TRUE(finger_->IsOpened()) << "the same object: nothing hidden";
  EXPECT_TRUE(message_->IsOpened());
  End();
  EXPECT_TRUE(same.IsCompletedSuccessfully());

  engine::Task<> other = Step(*right_);
  // Checked without a frame in between: Step itself must start the closing.
  EXPECT_FALSE(finger_->IsOpened()) << "another object: the finger closes first";
  EXPECT_FALSE(message_->IsOpened());
  int frames = 0;
  // The limit of 120 frames, two seconds, turns a finger that never opens into a failed check
  // instead of an endless loop.
  while (!finger_->IsOpened() && frames < 120) {
    Frames(1);
    ++frames;
  }
  EXPECT_TRUE(finger_->IsOpened());
  // This is a lower bound only. If the wait is 0.1 seconds, the finger may not open before the
  // sixth frame.
  EXPECT_GE(frames * (1.0 / 60), TutorialTapScreenPresenter::kTargetChangeSeconds);
  End();
}

TEST_F(TutorialOverlaysTest, AnEmptyMessageShowsNoMessageAndKeepsTheEarlierOneOfTheSameObject) {
  engine::Task<> first = Step(*left_, "");
  Frames(2);
  EXPECT_FALSE(message_->IsOpened());
  End();
  engine::Task<> second = Step(*left_, "Use the power-up");
  Frames(2);
  End();
  // An empty message means "leave the message as it is" here, not "close it": the text of the
  // second step stays up because the target has not changed.
  engine::Task<> third = Step(*left_, "");
  Frames(2);
  EXPECT_TRUE(message_->IsOpened());
  EXPECT_EQ(Live<TutorialMessageScreen>()->messageText->text(), "Use the power-up");
  End();
}

// With no sorting group or canvas to draw against, the step completes at once. End is not needed,
// and the untouched right button shows that no filter was set.
TEST_F(TutorialOverlaysTest, AStepOnAnObjectWithoutSortingShowsAndBlocksNothing) {
  const engine::Task<> step = Step(*loneObject_);
  EXPECT_TRUE(step.IsCompletedSuccessfully());
  EXPECT_EQ(conditionsAsked_, 0) << "its condition is not even asked for";
  Frames(2);
  EXPECT_EQ(Live<TutorialDimScreen>(), nullptr);
  EXPECT_EQ(TapAt(false), std::vector<std::string>{"Right"});
}

// There is no screen to close yet, so the returned task must already be complete without a frame
// being stepped.
TEST_F(TutorialOverlaysTest, HidingAPresenterThatNeverShowedCompletesAtOnce) {
  const engine::Task<> hide = finger_->HideAsync();
  EXPECT_TRUE(hide.IsCompletedSuccessfully());
  EXPECT_FALSE(finger_->IsOpened());
}

TEST_F(TutorialOverlaysTest, TheFingerGoesToTheTargetsScreenPointAndRestartsItsTapOnEveryOpening) {
  const engine::Task<> show = finger_->Show(bottle_->transform().position(), std::nullopt);
  Frames(40);
  auto* screen = Live<TutorialFingerScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_GT(screen->tapAnimator->Time(), 0.3f);
  const engine::Vector3 pivot = screen->fingerPivot->position();
  const engine::Vector3 expected = camera_->WorldToScreenPoint(bottle_->transform().position());
  // Both points are projected by the same camera and compared in x and y only, so the finger may
  // lie at another depth than the bottle. The tolerance is 1.5 on each axis.
  EXPECT_NEAR(camera_->WorldToScreenPoint(pivot).x, expected.x, 1.5f);
  EXPECT_NEAR(camera_->WorldToScreenPoint(pivot).y, expected.y, 1.5f);
  const engine::Task<> again = finger_->Show(bottle_->transform().position(), std::nullopt);
  Frames(1);
  // The clock was above 0.3 before the second Show, and one frame adds about 0.017, so a value
  // below 0.1 means it was set back.
  EXPECT_LT(screen->tapAnimator->Time(), 0.1f);
}

}  // namespace
}  // namespace level::gameplay
