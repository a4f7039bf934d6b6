/*
 * Checks how completed bottles are matched to order slots, with real slot and order models and
 * fake presenters in place of animations. Build wires one order source, four slots and their
 * presenters together and starts the controller; pours then complete bottles, Tick refills served
 * slots, and EndPlacements reports that a placement is over. Bottles belong on the board before
 * Build, and the order of completions, ticks and placement ends is what the tests vary. Deliveries
 * are read from the presenters, and the totals from two counters fed by model events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "mechanic_board.h"
#include "puzzle/mechanics/orders_controller.h"

namespace puzzle {
namespace {

// Records what a slot asks of its presenter; placements end when the test
// says so, as they would after their animation.
class FakeOrderPresenter final : public IOrderPresenter {
 public:
  void Place(std::int32_t colorId, bool, std::function<void()> placed) override {
    // Only the colour and the callback are kept. Until a test runs that callback, the slot still
    // counts as being placed.
    placedColors.push_back(colorId);
    pendingPlaced.push_back(std::move(placed));
  }
  void Done(std::int32_t colorId, BottleModel& bottle) override {
    doneColors.push_back(colorId);
    delivered.push_back(bottle.BottleIndex());
  }
  void EndPlacements() {
    // The list is moved out before the callbacks run, because a callback may lead to another
    // Place, which would grow the vector during the loop. Such a new placement waits for the next
    // call.
    auto pending = std::move(pendingPlaced);
    pendingPlaced.clear();
    for (auto& placed : pending) placed();
  }

  std::vector<std::int32_t> placedColors;
  std::vector<std::int32_t> doneColors;
  std::vector<std::int32_t> delivered;
  std::vector<std::function<void()>> pendingPlaced;
};

class OrdersControllerTest : public ::testing::Test {
 protected:
  void Build(std::vector<std::int32_t> orders) {
    auto source = std::make_shared<BottleOrdersSourceModel>(orders);
    BottleOrdersModel::Slots slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      // All slots draw on the same source, and only slots 0 and 1 start available. With orders 4,
      // 4, 7 they take the two 4s, and slot 2 shows -1 while it is locked.
      slots[i] = std::make_shared<BottleOrderSlotModel>(static_cast<std::int32_t>(i), source, i < 2);
      presenters[i] = std::make_shared<FakeOrderPresenter>();
      dictionary->emplace(static_cast<std::int32_t>(i), presenters[i]);
    }
    model = std::make_shared<BottleOrdersModel>(source, slots);
    // Both listeners are attached before the controller starts, so nothing raised during Start is
    // missed by the counters.
    model->OnAllOrdersCompleted.Listen([this] { ++allOrders; });
    for (const auto& slot : slots)
      slot->OnOrderCompleted.Listen([this](BottleOrderSlotModel&, BottleModel&) { ++served; });
    controller = std::make_shared<OrdersController>(model, board.bottles, dictionary);
    controller->Start();
  }
  BottleOrderSlotModel& Slot(int index) const { return *model->GetSlots()[static_cast<std::size_t>(index)]; }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) controller->Tick();
  }
  void EndAllPlacements() {
    for (auto& presenter : presenters) presenter->EndPlacements();
  }

  testing::MechanicBoard board;
  std::shared_ptr<BottleOrdersModel> model;
  // Build indexes this array by slot number, so its size has to match the number of slots.
  std::array<std::shared_ptr<FakeOrderPresenter>, 4> presenters;
  std::shared_ptr<OrderPresenterDictionary> dictionary = std::make_shared<OrderPresenterDictionary>();
  std::shared_ptr<OrdersController> controller;
  int allOrders = 0;
  int served = 0;
};

TEST_F(OrdersControllerTest, EveryOrderTakesExactlyOneBottle) {
  const auto a = board.AddCompletable(4);
  const auto b = board.AddCompletable(4);
  const auto c = board.AddCompletable(7);
  Build({4, 4, 7});
  EXPECT_EQ(Slot(0).ColorId(), 4);
  EXPECT_EQ(Slot(1).ColorId(), 4);
  EXPECT_EQ(Slot(2).ColorId(), -1) << "locked";

  board.Complete(a);
  board.Complete(b);
  EXPECT_EQ(presenters[0]->delivered, (std::vector<std::int32_t>{a.target}));
  EXPECT_EQ(presenters[1]->delivered, (std::vector<std::int32_t>{b.target}));
  board.Complete(c);
  EXPECT_FALSE(board.At(c.target).AwaitFlyToOrder) << "no slot asks for 7 yet";

  Ticks(1);
  // The list holds only the 7: the colours that slots 0 and 1 had from the start did not pass
  // through Place.
  EXPECT_EQ(presenters[0]->placedColors, (std::vector<std::int32_t>{7}));
  EXPECT_TRUE(presenters[0]->delivered.size() == 1) << "the slot waits for its placement to end";
  presenters[0]->EndPlacements();
  // The bottle of colour 7 was completed before its order was placed. The end of the placement is
  // what makes the slot pick it up, with no new completion.
  EXPECT_EQ(presenters[0]->delivered, (std::vector<std::int32_t>{a.target, c.target}));

  EXPECT_EQ(allOrders, 0);
  Ticks(4);
  EXPECT_EQ(allOrders, 1);
  Ticks(12);
  EXPECT_EQ(allOrders, 1) << "raised once";
  EXPECT_EQ(served, 3);
  for (const auto& pair : {a, b, c}) EXPECT_TRUE(board.At(pair.target).AwaitFlyToOrder);
}

TEST_F(OrdersControllerTest, TheLowerFreeSlotTakesTheBottle) {
  const auto a = board.AddCompletable(3);
  Build({3, 3});
  // Marks slot 0 as busy by hand. Both slots ask for 3, so without this the bottle would go to
  // slot 0.
  Slot(0).IsProcess = true;
  board.Complete(a);
  EXPECT_TRUE(presenters[0]->delivered.empty());
  EXPECT_EQ(presenters[1]->delivered, (std::vector<std::int32_t>{a.target}));
}

TEST_F(OrdersControllerTest, ASecondBottleOfAColourWaitsForItsNextPlacement) {
  const auto first = board.AddCompletable(2);
  const auto second = board.AddCompletable(2);
  // Slots 0 and 1 take 2 and 5, leaving the second 2 in the source. The second bottle therefore
  // finds no free slot until a tick hands that order to slot 0.
  Build({2, 5, 2});
  board.Complete(first);
  board.Complete(second);
  EXPECT_EQ(presenters[0]->delivered, (std::vector<std::int32_t>{first.target}));
  EXPECT_FALSE(board.At(second.target).AwaitFlyToOrder);
  Ticks(1);
  presenters[0]->EndPlacements();
  EXPECT_EQ(presenters[0]->delivered, (std::vector<std::int32_t>{first.target, second.target}));
}

TEST_F(OrdersControllerTest, APlacementTakesTheFirstWaitingBottleInBoardOrder) {
  const auto opener = board.AddCompletable(1);
  const auto early = board.AddCompletable(6);
  const auto late = board.AddCompletable(6);
  Build({1, 9, 6});
  // Completed in reverse on purpose: early has target index 2 and late has 4, so the delivery
  // shows that board order decides and not the time of completion.
  board.Complete(late);
  board.Complete(early);
  board.Complete(opener);
  Ticks(1);
  presenters[0]->EndPlacements();
  EXPECT_EQ(presenters[0]->delivered, (std::vector<std::int32_t>{opener.target, early.target}));
}

TEST_F(OrdersControllerTest, ASlotServedDuringItsPlacementIsNotOfferedAnotherBottle) {
  const auto during = board.AddCompletable(8);
  const auto waiting = board.AddCompletable(8);
  Build({1, 1, 8, 8});
  // Opening slot 2 makes it draw an 8 and start a placement, which stays open until EndPlacements
  // below.
  Slot(2).SetAvailable(true, *presenters[2]);
  ASSERT_EQ(presenters[2]->placedColors, (std::vector<std::int32_t>{8}));
  board.Complete(during);
  // A bottle completed during the placement is delivered at once. The end of that placement must
  // then not hand the same slot the second bottle of colour 8.
  EXPECT_EQ(presenters[2]->delivered, (std::vector<std::int32_t>{during.target}));
  board.Complete(waiting);
  presenters[2]->EndPlacements();
  EXPECT_EQ(presenters[2]->delivered, (std::vector<std::int32_t>{during.target}));
  EXPECT_FALSE(board.At(waiting.target).AwaitFlyToOrder);
  EXPECT_EQ(served, 1);
}

TEST_F(OrdersControllerTest, TheAllOrdersEventComesWithinFourTicksOfTheLastDelivery) {
  const auto only = board.AddCompletable(5);
  Build({5});
  EXPECT_EQ(Slot(1).ColorId(), -1);
  for (int offset = 0; offset < 3; ++offset) controller->Tick();  // any phase of the refill counter
  board.Complete(only);
  int ticks = 0;
  // The cap of 8 ticks ends the loop if the event never comes, so the test fails instead of
  // hanging.
  while (allOrders == 0 && ticks < 8) {
    controller->Tick();
    ++ticks;
  }
  EXPECT_EQ(allOrders, 1);
  EXPECT_LE(ticks, 4);
}

TEST_F(OrdersControllerTest, ABottleLeavingTheBoardIsNoLongerFollowed) {
  const auto gone = board.AddCompletable(3);
  Build({3});
  auto removed = board.bottles->TryGetValue(gone.target);
  board.bottles->RemoveWithNotification(gone.target);
  std::int32_t moved = 0, color = 0;
  // Poured straight into the held bottle, since the board no longer finds the target by index.
  // Slot 0 asks for colour 3, so a controller still following the bottle would deliver it.
  ASSERT_TRUE(board.At(gone.source).TryMoveColorsTo(*removed, moved, color));
  ASSERT_TRUE(removed->IsCompleted());
  EXPECT_TRUE(presenters[0]->delivered.empty());
}

}  // namespace
}  // namespace puzzle
