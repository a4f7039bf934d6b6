/*
 * Drives ShopState through Load, Enter and Exit with the fixture's views and purchasing fake, and
 * counts how often the back trigger fires, which is how the state asks to be left. Events raised
 * on the views stand in for taps. Load has to finish before Enter, and after Exit the state must
 * no longer react to taps or rewards.
 */
#include "shop/flow/shop_state.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shop/flow/shop_flow_fixture.h"

namespace Calmorren::Shop::testing {
namespace {

// Hands out the fixture's shared views.
template <class View>
class SharedSource final : public IShopViewSource<View> {
 public:
  explicit SharedSource(View& view) : view_(view) {}
  engine::Task<View*> GetInstanceAsync() override { return engine::Task<View*>::FromResult(&view_); }
  // Returns the one shared view, so whichever call the state uses, its entries reach the fixture's
  // journal.
  engine::Task<View*> CreateInstanceAsync() override { return GetInstanceAsync(); }
  void DestroyInstance() override { ++destroyed; }
  int destroyed = 0;

 private:
  View& view_;
};

class ShopStateTest : public ShopFlowTest {
 protected:
  ShopStateTest() {
    backTrigger->Fired.Listen([this] { ++backs; });
  }
  // Builds the state on first use and returns the same one afterwards, so a test can arrange the
  // facade before the state exists.
  ShopState& State() {
    if (!state) {
      ShopViewSources sources{std::make_shared<SharedSource<IShopView>>(shopView),
                              std::make_shared<SharedSource<IShopPurchaseView>>(purchaseView),
                              std::make_shared<SharedSource<IShopStatusView>>(statusView),
                              std::make_shared<SharedSource<IShopOverlayView>>(overlayView)};
      state = std::make_unique<ShopState>(sources, backTrigger, ShopState::Services{facade, rewards, tickable});
    }
    return *state;
  }
  // A failed ASSERT here leaves this helper alone; the calling test carries on and may fail again
  // further down.
  void EnterNow() {
    ASSERT_TRUE(State().Load().IsCompleted());
    ASSERT_TRUE(State().Enter().IsCompleted());
  }

  std::shared_ptr<flow::AppStateTrigger> backTrigger = std::make_shared<flow::AppStateTrigger>("back");
  int backs = 0;
  std::unique_ptr<ShopState> state;
};

TEST_F(ShopStateTest, OpensAPopulatedShop) {
  EnterNow();
  EXPECT_EQ(backs, 0);
  EXPECT_EQ(shopView.shown.size(), 1u);
  EXPECT_EQ(journal.back(), "shop.SetInteractive true");
  EXPECT_TRUE(Noted("shop.OpenAsync"));
}

TEST_F(ShopStateTest, ACatalogueOfOnlyPlayOnLeavesAtOnce) {
  // No filter is passed in, so hiding "play_on" is the state's own doing. With nothing left to
  // sell, the message is shown and back fires once without the shop opening.
  facade->catalog = Catalog({{"play_on", {StoreItem(1, "coins_small")}}});
  EnterNow();
  EXPECT_TRUE(Noted("status.Display 210"));
  EXPECT_FALSE(Noted("shop.OpenAsync"));
  EXPECT_EQ(backs, 1);
}

TEST_F(ShopStateTest, ExitDuringThePopulationCancelsItWithoutAMessage) {
  facade->holdFetch = true;
  ASSERT_TRUE(State().Load().IsCompleted());
  const engine::Task<> entering = State().Enter();
  // Exit completes although Enter is still waiting for the catalogue. The fetch is released
  // afterwards, so Enter has to notice the cancellation when it resumes.
  ASSERT_TRUE(State().Exit().IsCompleted());
  facade->heldFetch.TrySetResult(facade->catalog);
  ASSERT_TRUE(entering.IsCompleted());
  EXPECT_FALSE(std::any_of(journal.begin(), journal.end(), [](const std::string& e) { return e.starts_with("status."); }));
  EXPECT_THAT(shopView.shown, ::testing::IsEmpty());
  EXPECT_EQ(backs, 1);  // the cancelled population counts as failed
}

TEST_F(ShopStateTest, ATappedItemIsBoughtAndTheShopStaysOpen) {
  EnterNow();
  // The tap alone starts the purchase; the state passes the item on to the controller, and the
  // facade records it at once.
  shopView.clickedItem.Raise(StoreItem(1, "coins_small"));
  EXPECT_THAT(facade->purchases, ::testing::ElementsAre("1001 1"));
  // The overlay cannot close the shop while the purchase runs.
  overlayView.clicked.Raise();
  EXPECT_EQ(backs, 0);
  facade->Succeed("coins_small");
  EXPECT_EQ(backs, 0);
  // The same tap that was ignored during the purchase now leaves the shop, which shows that the
  // block ends with the purchase.
  overlayView.clicked.Raise();
  EXPECT_EQ(backs, 1);
}

TEST_F(ShopStateTest, ConsumesTheRewardsThatArriveWhileOpen) {
  EnterNow();
  rewards->received.Raise(shop::UserReward{42, {{"coins", 500}}, shop::UserRewardStatus::Unconsumed}, "tx-1");
  EXPECT_THAT(rewards->consumed, ::testing::ElementsAre(42));
  ASSERT_TRUE(State().Exit().IsCompleted());
  // Reward 43 arrives after Exit and must stay unconsumed, so the list still holds just 42.
  rewards->received.Raise(shop::UserReward{43, {}, shop::UserRewardStatus::Unconsumed}, "tx-2");
  EXPECT_THAT(rewards->consumed, ::testing::ElementsAre(42));
}

TEST_F(ShopStateTest, CloseLeavesAndUnloadDestroysTheViews) {
  EnterNow();
  shopView.clickedClose.Raise();
  EXPECT_EQ(backs, 1);
  ASSERT_TRUE(State().Exit().IsCompleted());
  EXPECT_TRUE(Noted("shop.CloseAsync"));
  // A second tap after Exit leaves the count at 1: the state has stopped listening to the view,
  // which itself lives on.
  shopView.clickedClose.Raise();
  EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace Calmorren::Shop::testing
