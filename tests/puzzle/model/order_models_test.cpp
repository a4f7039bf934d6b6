/*
 * Runs real order slots, bottles and an order source against a presenter that only records its
 * calls. Build deals the orders to the slots, Deliver hands a completed bottle to a matching slot,
 * NextOrder or SetAvailable starts a placement, and FinishPlacements ends it. A test must call
 * Build before Slot or Deliver, since both use model_, which is null until then. The cases centre
 * on when a slot counts as busy, because that decides whether a colour lookup may return it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/model/bottle_notation.h"
#include "puzzle/model/bottle_orders_model.h"
#include "puzzle/model/i_order_presenter.h"
#include "puzzle/model/model_dictionaries.h"

namespace puzzle {
namespace {

// Keeps the placement's last step so a test decides when the placement ends.
class RecordingOrderPresenter : public IOrderPresenter {
 public:
  // The callback is stored, not run, so the slot stays in the middle of its placement until
  // FinishPlacements is called.
  void Place(std::int32_t colorId, bool isAvailable, std::function<void()> placed) override {
    calls.push_back("place " + std::to_string(colorId) + (isAvailable ? " open" : " locked"));
    pending.push_back(std::move(placed));
  }
  void Done(std::int32_t colorId, BottleModel& bottle) override {
    calls.push_back("done " + std::to_string(colorId) + " bottle " + std::to_string(bottle.BottleIndex()));
  }
  void FinishPlacements() {
    // The list is moved out before any step runs, so a step that starts another placement adds to
    // pending without disturbing this loop. Such a new placement waits for the next call.
    auto steps = std::move(pending);
    pending.clear();
    for (auto& step : steps) step();
  }
  std::vector<std::string> calls;
  std::vector<std::function<void()>> pending;
};

class OrderModelsTest : public ::testing::Test {
 protected:
  void Build(std::vector<std::int32_t> orders) {
    source_ = std::make_shared<BottleOrdersSourceModel>(orders);
    BottleOrdersModel::Slots slots;
    // Slots 0 and 1 start available, 2 and 3 locked. With orders {4, 4, 7} the first two slots
    // take the fours and 7 stays in the source.
    for (int i = 0; i < 4; ++i)
      slots[static_cast<std::size_t>(i)] = std::make_shared<BottleOrderSlotModel>(i, source_, i < 2);
    model_ = std::make_unique<BottleOrdersModel>(source_, slots);
  }
  BottleOrderSlotModel& Slot(int i) { return *model_->GetSlots()[static_cast<std::size_t>(i)]; }
  // Fills an empty bottle of capacity 1 by a real move from a one-layer feeder, so the bottle
  // becomes completed through the model's own path. The feeder's index is offset by 100 to keep it
  // apart from the board's bottles, and it is never added to bottles_. The returned reference is
  // valid while bottles_ holds the bottle.
  BottleModel& AddCompletedBottle(int index, int color) {
    auto bottle = std::shared_ptr<BottleModel>(testing::MakeBottle(index, 1, "").release());
    auto feeder = testing::MakeBottle(100 + index, 1, std::to_string(color));
    std::int32_t moved = 0;
    std::int32_t id = 0;
    EXPECT_TRUE(feeder->TryMoveColorsTo(*bottle, moved, id));
    EXPECT_TRUE(bottle->IsCompleted());
    bottles_.Add(index, bottle);
    return *bottle;
  }
  // The orders controller's rule on a completed bottle.
  void Deliver(BottleModel& bottle) {
    // The lookup gives null when no free slot wants the colour, and the bottle then stays
    // unclaimed. The claim is set before OrderDone, so a search made from one of its listeners
    // already skips this bottle.
    if (auto* slot = model_->TryGetSlotByColorId(bottle.TopColorId())) {
      bottle.AwaitFlyToOrder = true;
      slot->OrderDone(bottle, presenter_);
    }
  }

  std::shared_ptr<BottleOrdersSourceModel> source_;
  std::unique_ptr<BottleOrdersModel> model_;
  BottleModelDictionary bottles_;
  RecordingOrderPresenter presenter_;
};

TEST_F(OrderModelsTest, SlotsTakeFirstOrdersInIndexOrder) {
  Build({4, 4, 7});
  EXPECT_EQ(Slot(0).ColorId(), 4);
  EXPECT_EQ(Slot(1).ColorId(), 4);
  EXPECT_EQ(Slot(2).ColorId(), -1);
  EXPECT_EQ(Slot(3).ColorId(), -1);
  EXPECT_TRUE(Slot(2).IsEmpty());
  EXPECT_EQ(source_->Orders(), (std::deque<std::int32_t>{7}));
  EXPECT_EQ(Slot(1).ToString(), "BottleOrderSlotModel\ncolorId: 4\nisAvailable: True");
}

// The first delivery makes slot 0 busy, so the second lookup for colour 4 moves on to slot 1. Once
// both are served, a third lookup finds nothing.
TEST_F(OrderModelsTest, SecondBottleOfColourGoesToNextSlotWhileFirstIsBusy) {
  Build({4, 4, 7});
  Deliver(AddCompletedBottle(0, 4));
  Deliver(AddCompletedBottle(1, 4));
  EXPECT_EQ(presenter_.calls, (std::vector<std::string>{"done 4 bottle 0", "done 4 bottle 1"}));
  EXPECT_TRUE(Slot(0).IsProcess);
  EXPECT_TRUE(Slot(1).IsCompleted());
  EXPECT_EQ(model_->TryGetSlotByColorId(4), nullptr);
}

TEST_F(OrderModelsTest, SingleOrderServedThenAllCompleted) {
  Build({3});
  EXPECT_EQ(Slot(1).ColorId(), -1);
  EXPECT_FALSE(model_->IsAllOrdersCompleted());
  Deliver(AddCompletedBottle(0, 3));
  // Delivery alone does not finish the level: slot 0 still holds its served order until NextOrder
  // finds the source empty and sets its colour to -1.
  EXPECT_FALSE(model_->IsAllOrdersCompleted());
  Slot(0).NextOrder(presenter_);
  EXPECT_EQ(Slot(0).ColorId(), -1);
  EXPECT_TRUE(model_->IsAllOrdersCompleted());
  int raised = 0;
  model_->OnAllOrdersCompleted.Listen([&] { ++raised; });
  model_->AllOrdersCompleted();
  EXPECT_EQ(raised, 1);
}

// Slots 0 and 1 take 1 and 2, so opening slot 2 takes the remaining 5. Opening it again starts no
// second placement, and slot 3 becomes available but stays at -1 without a presenter call.
TEST_F(OrderModelsTest, OpeningLockedSlotTakesNextOrderOnlyWhenOneRemains) {
  Build({1, 2, 5});
  Slot(2).SetAvailable(true, presenter_);
  EXPECT_EQ(Slot(2).ColorId(), 5);
  EXPECT_EQ(presenter_.calls, std::vector<std::string>{"place 5 open"});
  Slot(2).SetAvailable(true, presenter_);
  Slot(3).SetAvailable(true, presenter_);
  EXPECT_EQ(Slot(3).ColorId(), -1);
  EXPECT_TRUE(Slot(3).IsAvailable());
  EXPECT_EQ(presenter_.calls.size(), 1u);
}

TEST_F(OrderModelsTest, CompletedBottleSearchSkipsClaimedBottles) {
  Build({4});
  auto& first = AddCompletedBottle(0, 4);
  AddCompletedBottle(1, 4);
  first.AwaitFlyToOrder = true;
  ASSERT_NE(BottleOrdersModel::TryGetCompletedBottle(4, bottles_), nullptr);
  EXPECT_EQ(BottleOrdersModel::TryGetCompletedBottle(4, bottles_)->BottleIndex(), 1);
  EXPECT_EQ(BottleOrdersModel::TryGetCompletedBottle(9, bottles_), nullptr);
}

// The end of a placement offers the order to one waiting bottle; the slot
// stays busy for that delivery, so a second waiting bottle is not sent to it.
TEST_F(OrderModelsTest, PlacementEndServesOneWaitingBottleAndStaysBusy) {
  // Slots 0 and 1 take 2 and 3, leaving both sixes in the source; after its delivery slot 0 takes
  // the first of them. Bottles 1 and 2 are added without Deliver, so they are still waiting when
  // the placement ends.
  Build({2, 3, 6, 6});
  Deliver(AddCompletedBottle(0, 2));
  Slot(0).NextOrder(presenter_);
  ASSERT_EQ(Slot(0).ColorId(), 6);
  ASSERT_TRUE(Slot(0).IsProcess);
  AddCompletedBottle(1, 6);
  AddCompletedBottle(2, 6);
  std::vector<bool> busy_while_offered;
  // Stands in for the controller. The slot is still busy while it makes the offer, so the lookup
  // by colour returns null and the listener must use the slot it was passed.
  Slot(0).OnOrderPlaced.Listen([&](BottleOrderSlotModel& slot, std::int32_t color) {
    busy_while_offered.push_back(slot.IsProcess);
    EXPECT_EQ(model_->TryGetSlotByColorId(color), nullptr);
    if (auto* bottle = BottleOrdersModel::TryGetCompletedBottle(color, bottles_)) {
      bottle->AwaitFlyToOrder = true;
      slot.OrderDone(*bottle, presenter_);
    }
  });
  presenter_.FinishPlacements();
  EXPECT_EQ(busy_while_offered, std::vector<bool>{true});
  EXPECT_TRUE(Slot(0).IsProcess);
  EXPECT_EQ(model_->TryGetSlotByColorId(6), nullptr);
  EXPECT_EQ(presenter_.calls.back(), "done 6 bottle 1");
}

// Nobody answers the offer here, so the slot becomes free afterwards and the lookup can return it
// for colour 6.
TEST_F(OrderModelsTest, PlacementEndWithoutWaitingBottleFreesSlot) {
  Build({2, 3, 6});
  Deliver(AddCompletedBottle(0, 2));
  Slot(0).NextOrder(presenter_);
  int offered = 0;
  Slot(0).OnOrderPlaced.Listen([&](BottleOrderSlotModel&, std::int32_t) { ++offered; });
  presenter_.FinishPlacements();
  EXPECT_EQ(offered, 1);
  EXPECT_FALSE(Slot(0).IsProcess);
  EXPECT_EQ(model_->TryGetSlotByColorId(6), &Slot(0));
}

// A slot opened by a video can be served while its placement still runs; the
// end of that placement must not offer the served order again.
TEST_F(OrderModelsTest, SlotServedDuringPlacementIsNotOfferedAgain) {
  Build({1, 2, 5});
  Slot(2).SetAvailable(true, presenter_);
  // Slot 2 accepts the bottle although its placement callback is still pending, unlike a slot
  // refilled by NextOrder, which is busy during placement. Bottle 1 then waits with the same
  // colour, so a wrong second offer would have a taker.
  Deliver(AddCompletedBottle(0, 5));
  ASSERT_TRUE(Slot(2).IsCompleted());
  AddCompletedBottle(1, 5);
  int offered = 0;
  Slot(2).OnOrderPlaced.Listen([&](BottleOrderSlotModel&, std::int32_t) { ++offered; });
  presenter_.FinishPlacements();
  EXPECT_EQ(offered, 0);
  EXPECT_TRUE(Slot(2).IsProcess);
}

TEST_F(OrderModelsTest, OrderDoneRaisesCompletedAfterAskingForDelivery) {
  Build({8});
  std::vector<std::string> seen;
  Slot(0).OnOrderCompleted.Listen([&](BottleOrderSlotModel& slot, BottleModel& bottle) {
    seen.push_back("completed bottle " + std::to_string(bottle.BottleIndex()));
    // Pins the order inside OrderDone: the presenter has its one call and the slot reads as
    // completed before the signal reaches its listeners.
    EXPECT_EQ(presenter_.calls.size(), 1u);
    EXPECT_TRUE(slot.IsCompleted());
  });
  Deliver(AddCompletedBottle(3, 8));
  EXPECT_EQ(seen, std::vector<std::string>{"completed bottle 3"});
}

}  // namespace
}  // namespace puzzle
