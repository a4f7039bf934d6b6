/*
 * Checks when a board counts as stuck and when the player is then shown a way out. A table runs
 * small boards through Board::IsDeadEnd; the other tests drive a controller over a board with no
 * pour left. StartController builds the board, the flask button's presenter and the controller,
 * Idle steps the loop and ticks the controller, and the outcome is read from the fake finger. The
 * fixture shares its fakes with the controller, so a test changes the situation by setting a flag
 * on one of them.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/canvas.h"
#include "puzzle/doubles/fake_level_progression.h"
#include "puzzle/powerups/power_up_board.h"
#include "puzzle/powerups/power_up_doubles.h"
#include "puzzle/powerups/power_up_models_factory.h"
#include "puzzle/powerups/power_up_presenter.h"
#include "puzzle/tips/dead_end_tips_controller.h"

namespace puzzle {
namespace {

using Strings = std::vector<std::string>;

// Each board string is one bottle, its colours listed from the bottom up, so the last number is
// the top; an h after a number hides that colour.
struct DeadEndCase {
  const char* name;
  Strings board;
  bool deadEnd;
  std::vector<int> locked = {};  // bottles blocked for push and pop
};

class DeadEndTable : public ::testing::TestWithParam<DeadEndCase> {};

TEST_P(DeadEndTable, FindsWhetherAnyPourIsLeft) {
  const DeadEndCase& c = GetParam();
  const auto board = testing::MakeBoard(c.board);
  for (const int index : c.locked) {
    // Both directions are blocked, so a locked bottle can neither give nor take. The bottles "1 2"
    // and "3 2" have a pour between them while free, and are a dead end once both are locked.
    board->TryGetValue(index)->BlockerForPop().BlockBy("LOCKED");
    board->TryGetValue(index)->BlockerForPush().BlockBy("LOCKED");
  }
  EXPECT_EQ(Board::IsDeadEnd(*board), c.deadEnd);
}

// In the row with "1 2 1", "2 1 2 2" and "1 2 1 2" only the first bottle has room, but its top is
// 1 while both others show 2, so nothing can be poured. In the hidden row the top marked h still
// leaves a pour with the equal colour beside it.
INSTANTIATE_TEST_SUITE_P(
    Boards, DeadEndTable,
    ::testing::Values(DeadEndCase{"free_empty_bottle", {"1 2 1 2", ""}, false},
                      DeadEndCase{"equal_tops_with_room", {"1 2", "3 2"}, false},
                      DeadEndCase{"full_bottles_only", {"1 2 1 2", "2 1 2 1"}, true},
                      DeadEndCase{"room_only_under_a_different_top", {"1 2 1", "2 1 2 2", "1 2 1 2"}, true},
                      DeadEndCase{"all_empty", {"", ""}, true},
                      DeadEndCase{"hidden_top_under_equal_colour", {"1 2h", "3 2"}, false},
                      DeadEndCase{"locked_empty_bottle_does_not_count", {"1 2 1 2", ""}, true, {1}},
                      DeadEndCase{"locked_source_does_not_count", {"1 2", "3 2"}, true, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

class FakeTutorial final : public level::ITutorialService {
 public:
  [[nodiscard]] bool IsTutorialActive() const override { return active; }
  void FinishTutorial() override { active = false; }
  bool active = false;
};

// Counts calls besides keeping the open state, so a test can tell a finger that stayed open from
// one shown a second time. Show returns a completed task, so nothing has to wait for it.
class FakeFinger final : public level::TutorialFingerScreenPresenter {
 public:
  engine::Task<> Show(engine::Vector3, std::optional<level::SortingData> sorting) override {
    ++shows;
    lastSorting = sorting;
    opened = true;
    return engine::Task<>::CompletedTask();
  }
  void Hide() override {
    ++hides;
    opened = false;
  }
  [[nodiscard]] bool IsOpened() const override { return opened; }

  int shows = 0;
  int hides = 0;
  bool opened = false;
  std::optional<level::SortingData> lastSorting;
};

class FakeCamera final : public app::GameCamera {
 public:
  explicit FakeCamera(engine::Camera* camera) : camera_(camera) {}
  [[nodiscard]] engine::Camera* Camera() const override { return camera_; }

 private:
  engine::Camera* camera_;
};

// A win condition switched by hand; it starts unmet, so the level is still open until a test sets
// it.
class FakeWin final : public level::ILevelEndCondition {
 public:
  [[nodiscard]] bool IsConditionMet() const override { return met; }
  bool met = false;
};

class FakeLevel final : public level::ILevel {
 public:
  [[nodiscard]] std::string Guid() const override { return "test"; }
  level::EndConditions& LoseLevelEndConditions() override { return lose; }
  level::EndConditions& WinLevelEndConditions() override { return win; }
  [[nodiscard]] analytics::GameType GameType() const override { return analytics::GameType::Main; }
  [[nodiscard]] analytics::GameSubType GameSubType() const override { return analytics::GameSubType::Orders; }
  // The fixture puts its condition into win and leaves lose empty.
  level::EndConditions lose, win;
};

// A stuck board whose way out is the extra-flask button on a canvas.
class DeadEndTipsTest : public ::testing::Test {
 public:
  static constexpr double kFrame = 0.1;

  DeadEndTipsTest() {
    auto* cameraObject = engine::GameObject::Create("Camera");
    camera = &cameraObject->AddComponent<engine::Camera>();
    auto* canvasObject = engine::GameObject::Create("Bar");
    auto& canvas = canvasObject->AddComponent<engine::Canvas>();
    // The finger has to appear in front of this canvas: order 10 leads to an expected 11, and
    // plane distance 50 to 49, one unit nearer the camera.
    canvas.set_sortingOrder(10);
    canvas.set_planeDistance(50);
    button = engine::GameObject::Create("ExtraFlask", &canvasObject->transform());
    view.gameObject = button;
    level->win.push_back(win);
    progression->SetCurrentLevel(level);
    progression->SetLevelNumber(3);
  }

  // May be called again in one test once the previous controller is disposed and flaskPresenters
  // is cleared. The board is built anew each time, while the other fixture objects are reused and
  // keep what was changed on them.
  void StartController(const Strings& bottles) {
    board = testing::MakeBoard(bottles);
    auto presenter = std::make_shared<PowerUpPresenter>(progression, coins, shop, analytics, audio);
    // The view carries the button's game object, and the controller gets this presenter through
    // flaskPresenters; that is how the button can become the hint target.
    presenter->Initialize(Flask(), view);
    flaskPresenters->Add(meta::PowerUpType::ExtraFlasks, presenter);
    controller = std::make_shared<DeadEndTipsController>(tutorial, std::make_shared<FakeCamera>(camera), progression,
                                                         std::make_shared<Board>(board, needFill, packets, frozen, ads),
                                                         bottlePresenters, models, flaskPresenters, finger);
    controller->Start();
  }
  void TearDown() override {
    // A test that has disposed its controller also resets the pointer, so nothing is disposed here
    // a second time.
    if (controller) controller->Dispose();
  }
  std::shared_ptr<PowerUpModel> Flask() { return models->Require(meta::PowerUpType::ExtraFlasks); }
  // Frames of `seconds`, ticking the controller after each like the loop.
  void Idle(double seconds) {
    // The margin keeps rounding from adding a frame: ten steps of 0.1 sum to slightly less than 1,
    // so without it Idle(1) would run eleven frames instead of ten.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) {
      loop.StepFrame(kFrame);
      controller->Tick();
    }
  }

  engine::PlayerLoop loop;
  engine::LogCapture log;
  engine::Camera* camera = nullptr;
  engine::GameObject* button = nullptr;
  testing::FakePowerUpButtonView view;
  std::shared_ptr<FakeWin> win = std::make_shared<FakeWin>();
  std::shared_ptr<FakeLevel> level = std::make_shared<FakeLevel>();
  std::shared_ptr<testing::FakeLevelProgression> progression = std::make_shared<testing::FakeLevelProgression>();
  std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
  std::shared_ptr<FakeFinger> finger = std::make_shared<FakeFinger>();
  std::shared_ptr<PowerUpModelDictionary> models =
      CreatePowerUpModels({{{meta::PowerUpType::Undo, false, 0, 10, 1},
                            {meta::PowerUpType::Shuffle, false, 0, 10, 1},
                            {meta::PowerUpType::ExtraFlasks, false, 0, 10, 1}}});
  std::shared_ptr<Calmorren::Inventory::Inventory> inventory = std::make_shared<Calmorren::Inventory::Inventory>(
      "main_inventory", std::make_shared<testing::MemoryInventoryStorage>());
  std::shared_ptr<testing::InventoryCoins> coins = std::make_shared<testing::InventoryCoins>(inventory);
  std::shared_ptr<app::GlimoShopTrigger> shop = std::make_shared<app::GlimoShopTrigger>();
  std::shared_ptr<testing::RecordingAnalytics> analytics = std::make_shared<testing::RecordingAnalytics>();
  std::shared_ptr<testing::RecordingAudio> audio = std::make_shared<testing::RecordingAudio>();
  std::shared_ptr<BottleModelDictionary> board;
  // These dictionaries stay empty, so the boards have plain bottles only and the bottle models
  // alone decide whether a pour is left.
  std::shared_ptr<BottleAdsModelDictionary> ads = std::make_shared<BottleAdsModelDictionary>();
  std::shared_ptr<BottleNeedFillModelDictionary> needFill = std::make_shared<BottleNeedFillModelDictionary>();
  std::shared_ptr<BottlePacketModelDictionary> packets = std::make_shared<BottlePacketModelDictionary>();
  std::shared_ptr<BottleFrozenModelDictionary> frozen = std::make_shared<BottleFrozenModelDictionary>();
  std::shared_ptr<BottlePresenterDictionary> bottlePresenters = std::make_shared<BottlePresenterDictionary>();
  std::shared_ptr<PowerUpPresenterDictionary> flaskPresenters = std::make_shared<PowerUpPresenterDictionary>();
  std::shared_ptr<DeadEndTipsController> controller;
};

// Both bottles are full and their tops are 2 and 1, so neither can take anything; the table above
// expects a dead end for the same board.
const Strings kStuck{"1 2 1 2", "2 1 2 1"};

TEST_F(DeadEndTipsTest, TheFingerComesAfterFiveIdleSecondsEvenWithGameTimeStopped) {
  StartController(kStuck);
  // With the scale at 0 scaled time stands still, so the finger can only come if the idle time is
  // counted in unscaled time.
  loop.time().set_time_scale(0);
  // 4.9 seconds and then 0.2 more put a frame of margin on each side of the five-second limit, so
  // the result does not hang on rounding at exactly 5.
  Idle(4.9);
  EXPECT_EQ(finger->shows, 0);
  Idle(0.2);
  ASSERT_EQ(finger->shows, 1);
  EXPECT_EQ(controller->CurrentHintTarget(), button);
  ASSERT_TRUE(finger->lastSorting.has_value());
  EXPECT_EQ(finger->lastSorting->SortingOrder, 11);
  EXPECT_FLOAT_EQ(finger->lastSorting->PlaneDistance, 49);
  Idle(1);
  EXPECT_EQ(finger->shows, 1) << "the same target is not shown again";
}

TEST_F(DeadEndTipsTest, AnyActivityHidesTheFingerAndRestartsTheClock) {
  StartController(kStuck);
  Idle(5.1);
  ASSERT_TRUE(finger->IsOpened());
  // No tick runs between the selection and the checks, so the controller has to react to the
  // change itself and not wait for its next Tick.
  board->TryGetValue(0)->Select();
  EXPECT_FALSE(finger->IsOpened());
  EXPECT_EQ(controller->CurrentHintTarget(), nullptr);
  board->TryGetValue(0)->Deselect();
  // The selection came after 5.1 idle seconds, so a clock that had kept running would show the
  // finger here. Counted anew, 4.8 is still too short and 5.1 is enough.
  Idle(4.8);
  EXPECT_FALSE(finger->IsOpened());
  Idle(0.3);
  EXPECT_TRUE(finger->IsOpened());
}

TEST_F(DeadEndTipsTest, NoFingerWhileThereIsAMoveOrTheLevelCannotTakeIt) {
  struct Case {
    const char* name;
    std::function<void(DeadEndTipsTest&)> arrange;
  };
  // Each case changes the situation after the controller has started, so the conditions must be
  // checked while it runs. In the first, popping the top 1 off "2 1 2 1" leaves "2 1 2" with room,
  // and the top 2 of the other bottle now fits there.
  const std::vector<Case> cases{
      {"pour_left", [](DeadEndTipsTest& t) { t.board->TryGetValue(1)->Pop(1, false); }},
      {"tutorial_active", [](DeadEndTipsTest& t) { t.tutorial->active = true; }},
      {"level_won", [](DeadEndTipsTest& t) { t.win->met = true; }},
      {"not_in_progress",
       [](DeadEndTipsTest& t) { t.progression->GameplayStatus().ChangeStatus(level::IGameplayStatus::Status::Lose); }},
      {"flask_blocked", [](DeadEndTipsTest& t) { t.Flask()->Blocker().BlockBy("NoEmptySlot"); }},
      {"button_inactive", [](DeadEndTipsTest& t) { t.button->SetActive(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartController(kStuck);
    c.arrange(*this);
    Idle(6);
    // The counter is not reset between cases, so 0 also confirms the cases before this one.
    EXPECT_EQ(finger->shows, 0);
    // All cases share one fixture, so every change is undone here, whichever case made it. A
    // leftover such as an active tutorial would keep the finger away by itself, and the next case
    // would pass without testing its own condition.
    controller->Dispose();
    controller.reset();
    // The next StartController adds a presenter under the same power-up type, so the old entry has
    // to go first.
    flaskPresenters->Clear();
    tutorial->active = false;
    win->met = false;
    progression->GameplayStatus().Reset();
    Flask()->Blocker().UnblockBy("NoEmptySlot");
    button->SetActive(true);
  }
}

TEST_F(DeadEndTipsTest, APendingPowerUpSuppressesTheFinger) {
  StartController(kStuck);
  auto shuffle = models->Require(meta::PowerUpType::Shuffle);
  // The stock is set before the idle time starts, so this change cannot cut the wait short.
  shuffle->SetItemAmount(1);
  Idle(5.1);
  ASSERT_TRUE(finger->IsOpened());
  ASSERT_TRUE(shuffle->TryActive());
  EXPECT_FALSE(finger->IsOpened());
  // Six seconds is longer than the limit, which shows that the pending power-up holds the finger
  // back and did not merely restart the clock.
  Idle(6);
  EXPECT_FALSE(finger->IsOpened());
  shuffle->Discard();
  Idle(4.9);
  EXPECT_FALSE(finger->IsOpened()) << "discarding counts as activity";
  Idle(0.2);
  EXPECT_TRUE(finger->IsOpened());
}

TEST_F(DeadEndTipsTest, DisposeHidesTheFingerAndStopsFollowing) {
  StartController(kStuck);
  Idle(5.1);
  ASSERT_TRUE(finger->IsOpened());
  controller->Dispose();
  EXPECT_FALSE(finger->IsOpened());
  // Dispose itself hides the finger, so the count is taken after it; the selection that follows
  // must not add to it.
  const int hides = finger->hides;
  board->TryGetValue(0)->Select();
  EXPECT_EQ(finger->hides, hides);
  controller.reset();
}

}  // namespace
}  // namespace puzzle
