/*
 * Plays levels with colour orders through taps on bottles and order slots, and checks what the
 * slots show, how completed bottles are delivered and when the win fires. OpenOrders adds the
 * orders to a record, opens it and waits for the views. In these levels slots 0 and 1 start open,
 * and slots 2 and 3 stay locked until a rewarded video is granted; orders beyond the open slots
 * wait in line for a free one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mechanics_level_fixture.h"
#include "puzzle/mechanics/order_presenter_dictionary.h"
#include "puzzle/mechanics/presenters/order_presenter.h"
#include "puzzle/model/bottle_orders_model.h"

namespace puzzle {
namespace {

using testing::FakeAdManager;

class OrdersLevelTest : public testing::MechanicsLevelFixture {
 protected:
  void OpenOrders(const std::vector<int>& orders, const std::vector<Bottle>& bottles) {
    auto record = Record(bottles);
    record["Orders"]["ColorOrders"] = orders;
    Open(record);
    for (const auto& slot : levelScope_->Resolve<BottleOrdersModel>()->GetSlots())
      slot->OnOrderCompleted.Listen([this](BottleOrderSlotModel&, BottleModel&) { ++served_; });
    // Slot 3 is the last of the four, so waiting for its view lets a test touch the slots right
    // away. A level that shows no orders would run into the timeout here.
    StepUntil([this] { return Slot(3) != nullptr && Slot(3)->View() != nullptr; });
  }
  OrderPresenter* Slot(int index) const {
    const auto dictionary = levelScope_->Resolve<OrderPresenterDictionary>();
    return dynamic_cast<OrderPresenter*>(dictionary->Find(index));
  }
  void TapSlot(int index) {
    ASSERT_NE(Slot(index)->View(), nullptr);
    ASSERT_NE(Slot(index)->View()->ClickHandler(), nullptr);
    Slot(index)->View()->ClickHandler()->OnClicked.Raise();
  }

  int served_ = 0;
};

// Each pour joins three layers and one to fill a bottle of four. Colour 7 is third in line behind
// 4 and 4 while slot 2 is locked, so its bottle can leave only after slot 0 has been served and
// refilled, although all three pours are made without a frame in between.
TEST_F(OrdersLevelTest, EveryOrderTakesOneBottleAndTheWinWaitsForTheLastFlight) {
  OpenOrders({4, 4, 7}, {{-42, {4, 4, 4}}, {-28, {4}}, {-14, {4, 4, 4}}, {0, {4}}, {14, {7, 7, 7}}, {28, {7}}});
  EXPECT_EQ(Slot(0)->ColorId(), 4);
  EXPECT_EQ(Slot(1)->ColorId(), 4);
  EXPECT_EQ(Slot(2)->ViewSource(), "OrderAdsView");

  std::vector<std::string> removedOnLayer;
  // The layer has to be read during the removal event, as the presenter is gone afterwards. If it
  // were missing already, the empty name would fail the comparison below.
  bottles_->OnRemoved.Listen([&](const int& index, const auto&) {
    const auto presenter = presenters_->TryGetValue(index);
    removedOnLayer.push_back(presenter && presenter->View() ? presenter->View()->LayerHandler->SortingLayerName() : "");
  });
  Pour(1, 0);
  Pour(3, 2);
  Pour(5, 4);
  StepUntil([this] { return wins_ > 0; });
  EXPECT_EQ(wins_, 1);
  EXPECT_FALSE(tasks_->IsAnyRunning()) << "the win came after every animation";
  EXPECT_EQ(served_, 3) << "one delivery per order";
  EXPECT_EQ(removedOnLayer, (std::vector<std::string>{"Orders", "Orders", "Orders"}));
  for (int delivered : {0, 2, 4}) {
    EXPECT_FALSE(bottles_->ContainsKey(delivered));
    EXPECT_EQ(presenters_->TryGetValue(delivered), nullptr);
  }
  EXPECT_EQ(audio_->Count("BottleFlyToOrder"), 3);
  EXPECT_EQ(audio_->Count("OrderComplete"), 3);
  EXPECT_EQ(audio_->Count("OrderPlace"), 1) << "only the refill of slot 0 with 7";
  EXPECT_EQ(haptics_->Count(device::GlimoHapticType::OrderComplete), 3);
  Step(30);
  EXPECT_EQ(wins_, 1);
}

TEST_F(OrdersLevelTest, TheViewEachSlotStartsWith) {
  struct Case {
    const char* name;
    std::vector<int> orders;
    std::vector<std::string> sources;
  };
  const std::vector<Case> cases = {
      {"two orders", {3, 2}, {"OrderView/3", "OrderView/2", "OrderAdsView", "OrderAdsView"}},
      // An open slot without an order looks empty, not like the debug view.
      {"a single order", {3}, {"OrderView/3", "EmptyOrderView", "OrderAdsView", "OrderAdsView"}},
      // A colour with no view of its own falls back to the debug view.
      {"an unknown colour", {99, 3}, {"DebugOrderView", "OrderView/3", "OrderAdsView", "OrderAdsView"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The captured log lives across the cases, so without this a line from an earlier case could
    // be counted for a later one.
    log_.Clear();
    OpenOrders(c.orders, {{-14, {3, 3, 3}}, {0, {3}}});
    std::vector<std::string> sources;
    for (int slot = 0; slot < 4; ++slot) sources.push_back(Slot(slot)->ViewSource());
    EXPECT_EQ(sources, c.sources);
    bool debugColorLogged = false;
    for (const auto& line : log_.lines())
      debugColorLogged |= line.message.find("Not found color by id") != std::string::npos;
    EXPECT_EQ(debugColorLogged, c.orders.front() == 99);
    if (c.orders.front() == 99) EXPECT_EQ(Slot(0)->View()->debugColorLabel->text(), "99");
  }
}

TEST_F(OrdersLevelTest, AMainScreenWithoutAnOrdersAreaIsAnErrorAndShowsNoOrders) {
  screen_->DropOrdersArea();
  // OpenOrders cannot be used here, because it waits for a slot view that never comes. The area
  // has to be dropped before the level opens.
  auto record = Record({{-14, {3, 3, 3}}, {0, {3}}});
  record["Orders"]["ColorOrders"] = {3};
  Open(record);
  Step(10);
  EXPECT_TRUE(log_.Contains("The main gameplay screen has no orders area"));
  EXPECT_TRUE(levelScope_->Resolve<OrderPresenterDictionary>()->empty());
}

TEST_F(OrdersLevelTest, LockedSlotVideoOutcomes) {
  struct Case {
    const char* name;
    FakeAdManager::Mode mode;
    bool opened;
    // Expected wasShown values, one for each tip raised; empty means no tip.
    std::vector<bool> tips;
  };
  const std::vector<Case> cases = {
      {"unavailable", FakeAdManager::Mode::Unavailable, false, {false}},
      {"refused", FakeAdManager::Mode::Refuse, false, {true}},
      {"throwing", FakeAdManager::Mode::ThrowOnCall, false, {false}},
      {"granted", FakeAdManager::Mode::Grant, true, {}},
  };
  OpenOrders({1, 2, 5, 6}, {{-14, {5, 5, 5}}, {0, {5}}});
  // The cases share one level, so the granted one comes last: it opens slot 2, while the first
  // three leave it locked with colour -1. Once open, the slot takes 5, the first order after the 1
  // and 2 held by slots 0 and 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tip_->shown.clear();
    adManager_->mode = c.mode;
    const auto places = audio_->Count("OrderPlace");
    TapSlot(2);
    WaitIdle();
    std::vector<bool> tips;
    for (const auto& shown : tip_->shown) {
      tips.push_back(shown.wasShown);
      EXPECT_FLOAT_EQ(shown.duration, 3.0f);
    }
    EXPECT_EQ(tips, c.tips);
    EXPECT_FALSE(Slot(2)->IsWaitingAd()) << "usable again after every outcome";
    EXPECT_EQ(Slot(2)->ColorId(), c.opened ? 5 : -1);
    EXPECT_EQ(audio_->Count("OrderPlace") - places, c.opened ? 1 : 0);
    EXPECT_EQ(Slot(2)->ViewSource(), c.opened ? "OrderView/5" : "OrderAdsView");
  }
  EXPECT_EQ(metaData_->screenName, "GameScreen");
  EXPECT_EQ(adManager_->placements.back(), "rewarded_additive_order_slot");
  // The opened slot takes its order.
  Pour(1, 0);
  StepUntil([this] { return !bottles_->ContainsKey(0); });
}

TEST_F(OrdersLevelTest, AnOpenedSlotOffersNoMoreVideosAndTapsDuringAVideoAreIgnored) {
  // Orders 1 and 2 fill the two open slots, so none is left for slot 3. Hold keeps the video
  // pending until Finish, so the second tap falls while the first video is still running.
  OpenOrders({1, 2}, {{-14, {1, 1, 1}}, {0, {1}}});
  adManager_->mode = FakeAdManager::Mode::Hold;
  TapSlot(3);
  Step();
  TapSlot(3);
  Step();
  EXPECT_EQ(adManager_->placements.size(), 1u) << "one video per slot at a time";
  adManager_->Finish(true);
  WaitIdle();
  EXPECT_EQ(Slot(3)->ViewSource(), "EmptyOrderView") << "the lock goes even with no order left";
  adManager_->mode = FakeAdManager::Mode::Grant;
  TapSlot(3);
  Step();
  EXPECT_EQ(adManager_->placements.size(), 1u) << "an opened slot offers no further video";
}

}  // namespace
}  // namespace puzzle
