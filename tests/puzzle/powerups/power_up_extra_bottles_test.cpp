/*
 * Runs the extra-bottle power-up through its controller on a small board and checks which of three
 * outcomes a use has: an ad-locked bottle is unlocked, an empty bottle is added in a free slot, or
 * the use is refused unpaid. Board, slots and the optional ad dictionary are shared between
 * fixture and controller, so a test changes the level by removing entries from them. A use takes
 * effect at once inside TryActive, while the "no empty slot" blocker token is brought up to date
 * only by Tick. SetUpBoard must therefore run first, and tests that check the token tick before
 * expecting a change.
 */
#include <gtest/gtest.h>

#include "engine/di/container_builder.h"
#include "engine/di/lifetime_scope.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "puzzle/powerups/power_up_board.h"
#include "puzzle/powerups/power_up_doubles.h"
#include "puzzle/powerups/power_up_extra_bottles_controller.h"
#include "puzzle/powerups/power_up_models_factory.h"

namespace puzzle {
namespace {

using Strings = std::vector<std::string>;

class PowerUpExtraBottlesTest : public ::testing::Test {
 protected:
  // `adBottles`: indices locked behind a video; none means the level has
  // no ad-locked bottles at all.
  void SetUpBoard(const Strings& bottles, const std::vector<int>& adBottles = {}) {
    board = testing::MakeBoard(bottles);
    slots = testing::MakeSlots(*board);
    engine::di::ContainerBuilder builder;
    // The dictionary is registered only when the level has ad-locked bottles. With an empty list
    // the scope holds no such entry and `ads` stays null, so Unlocked() may be called only after a
    // setup with ad bottles.
    if (!adBottles.empty()) {
      ads = std::make_shared<BottleAdsModelDictionary>();
      for (const int index : adBottles) {
        auto model = std::make_shared<BottleAdsModel>(index);
        // What the ad-locked mechanic does on an unlock.
        model->OnUnlocked.Listen([this](BottleAdsModel& m) { unlocked.push_back(m.BottleIndex()); });
        ads->Add(index, model);
      }
      builder.RegisterInstance(ads);
    }
    scope = builder.Build("Level Scope 1");
    controller = std::make_shared<PowerUpExtraBottlesController>(scope, slots, board, models, audio);
    controller->Start();
    auto& model = Flask();
    // Five items and no coins: each use can be paid only from the stock, so `paid` and the drop
    // from 5 show exactly how many uses were charged.
    model.SetItemAmount(5);
    model.GetterCoinsAmount = [] { return 0; };
    model.TrySpendItem = [this](PowerUpModel& m, int count) {
      m.SetItemAmount(m.Amount() - count);
      ++paid;
      return true;
    };
    model.TrySpendCoins = [](PowerUpModel&, int) { return false; };
  }
  void TearDown() override {
    // The controller was built on the scope, so it is disposed first. The null checks cover a test
    // that stops before SetUpBoard has created them.
    if (controller) controller->Dispose();
    if (scope) scope->Dispose();
  }
  PowerUpModel& Flask() { return *models->Require(meta::PowerUpType::ExtraFlasks); }
  void Unlocked(int index) { ads->RemoveWithNotification(index); }
  bool NoEmptySlot() { return Flask().Blocker().Contains(PowerUpExtraBottlesController::NO_EMPTY_SLOT); }

  // Declared first and so destroyed last: the loop and the log capture outlive the controller and
  // the models below them.
  engine::PlayerLoop loop;
  engine::LogCapture log;
  std::shared_ptr<PowerUpModelDictionary> models =
      CreatePowerUpModels({{{meta::PowerUpType::Undo, false, 0, 10, 1},
                            {meta::PowerUpType::Shuffle, false, 0, 10, 1},
                            {meta::PowerUpType::ExtraFlasks, false, 0, 10, 1}}});
  std::shared_ptr<testing::RecordingAudio> audio = std::make_shared<testing::RecordingAudio>();
  std::shared_ptr<BottleModelDictionary> board;
  std::shared_ptr<BottleSlotModelDictionary> slots;
  std::shared_ptr<BottleAdsModelDictionary> ads;
  std::shared_ptr<engine::di::LifetimeScope> scope;
  std::shared_ptr<PowerUpExtraBottlesController> controller;
  std::vector<int> unlocked;
  int paid = 0;
};

// New bottles take the next index after the highest one, not the index that was freed. With
// bottles 0 to 5 and 2 removed, the extra bottle is 6 and stands in slot 2; the next one, after 4
// leaves, is 7 in slot 4.
TEST_F(PowerUpExtraBottlesTest, ADeliveredBottleLeavesASlotForTheExtraBottle) {
  SetUpBoard({"1", "2", "3 3 3 3", "4", "5", "6"});
  board->RemoveWithNotification(2);  // flown into an order
  ASSERT_TRUE(Flask().TryActive());
  const auto added = board->TryGetValue(6);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Capacity(), 4);
  EXPECT_EQ(added->ViewId(), 3);
  EXPECT_TRUE(added->IsEmpty());
  EXPECT_EQ(added->Position().x, slots->at(2)->Position().x);
  EXPECT_EQ(slots->at(2)->PlacedBottleIndex(), 6);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(log.Contains("Add extra bottle to empty slot"));

  board->RemoveWithNotification(4);
  ASSERT_TRUE(Flask().TryActive());
  EXPECT_NE(board->TryGetValue(7), nullptr);
  EXPECT_EQ(slots->at(4)->PlacedBottleIndex(), 7);
}

TEST_F(PowerUpExtraBottlesTest, AdBottlesUnlockFirstInRecordOrder) {
  // The ad bottles are entered as 3, then 1, yet 1 is unlocked first, so the order of entry does
  // not decide.
  SetUpBoard({"1", "", "2", ""}, {3, 1});
  board->RemoveWithNotification(2);  // a free slot too
  ASSERT_TRUE(Flask().TryActive());
  EXPECT_EQ(unlocked, std::vector<int>{1});
  EXPECT_FALSE(board->ContainsKey(4)) << "the free slot stays free";
  // The listener in SetUpBoard only notes the unlock. Taking the entry out here stands for the
  // rest of the mechanic; the next use then moves on to bottle 3.
  Unlocked(1);
  ASSERT_TRUE(Flask().TryActive());
  EXPECT_EQ(unlocked, (std::vector<int>{1, 3}));
  Unlocked(3);
  controller->Tick();
  EXPECT_FALSE(NoEmptySlot()) << "slot 2 is still free";
}

TEST_F(PowerUpExtraBottlesTest, WithNothingToUnlockOrFillTheUseIsRefusedUnpaid) {
  SetUpBoard({"1", "2"}, {1});
  ASSERT_TRUE(Flask().TryActive());
  Unlocked(1);
  ASSERT_EQ(paid, 1);
  // In the same frame, before the token follows the board.
  EXPECT_FALSE(NoEmptySlot());
  // The stale token lets this use past the blocker, so the refusal has to come from the use
  // itself: it is discarded, the stock stays at 4 after the one paid unlock, and no bottle is
  // added.
  int discarded = 0;
  Flask().Discarded.Listen([&](PowerUpModel&) { ++discarded; });
  Flask().TryActive();
  EXPECT_EQ(discarded, 1);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Flask().Amount(), 4);
  EXPECT_FALSE(Flask().IsPending()) << "a refused use does not stay armed";
  EXPECT_TRUE(log.Contains("Can't add extra bottle"));
  EXPECT_EQ(board->Count(), 2u);

  controller->Tick();
  EXPECT_TRUE(NoEmptySlot());
}

TEST_F(PowerUpExtraBottlesTest, ALevelWithoutAdBottlesAndFullSlotsIsBlocked) {
  SetUpBoard({"1", "2", "3"});
  controller->Tick();
  EXPECT_TRUE(NoEmptySlot());
  EXPECT_FALSE(controller->HasAdsBottles());
  // -1 means that no slot is free; it is not a slot index.
  EXPECT_EQ(controller->GetEmptySlot(), -1);
  board->RemoveWithNotification(0);
  controller->Tick();
  EXPECT_FALSE(NoEmptySlot());
}

TEST_F(PowerUpExtraBottlesTest, TheDeselectSoundFollowsThePlaceSound) {
  SetUpBoard({"1", "2"});
  board->RemoveWithNotification(1);
  ASSERT_TRUE(Flask().TryActive());
  EXPECT_EQ(audio->played, Strings{"OrderPlace"});
  // Five steps of 0.1 s reach about 0.5 s and the second sound is still due; two more steps bring
  // it. The margin on both sides keeps the test clear of rounding in the summed time.
  loop.StepFrames(5, 0.1);
  EXPECT_EQ(audio->played, Strings{"OrderPlace"});
  loop.StepFrames(2, 0.1);
  EXPECT_EQ(audio->played, (Strings{"OrderPlace", "BottleDeselect"}));
}

TEST_F(PowerUpExtraBottlesTest, TheSpaceKeyIsADeveloperShortcutOnly) {
  SetUpBoard({"1", "2"});
  board->RemoveWithNotification(1);
  // The controller ticks between key down and key up, while the press is current. The release gets
  // a frame of its own so that the next call counts as a new press.
  auto press = [&] {
    engine::PlayerLoop::Current().Service<engine::Input>().QueueKey(engine::KeyCode::Space, true);
    loop.StepFrame(0.016);
    controller->Tick();
    engine::PlayerLoop::Current().Service<engine::Input>().QueueKey(engine::KeyCode::Space, false);
    loop.StepFrame(0.016);
  };
  // The developer flag is static and outlives this test, so it is put back before the last checks.
  const bool developer = engine::Application::IsDeveloperBuild();
  engine::Application::SetDeveloperBuild(false);
  press();
  EXPECT_FALSE(board->ContainsKey(2));
  engine::Application::SetDeveloperBuild(true);
  press();
  engine::Application::SetDeveloperBuild(developer);
  EXPECT_TRUE(board->ContainsKey(2));
  // The shortcut adds bottle 2 without going through payment, so the stock is still 5.
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(Flask().Amount(), 5);
}

}  // namespace
}  // namespace puzzle
