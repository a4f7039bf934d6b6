#include <gtest/gtest.h>

#include "engine/runtime/game_object.h"
#include "level_flow_test.h"

namespace level::gameplay::testing {
namespace {

class ShopStatesTest : public LevelFlowTest {
 protected:
  static std::size_t NoInternetViews() {
    std::size_t n = 0;
    for (const engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects())
      if (object->IsAlive() && object->GetComponent<GlimoNoInternetConnectionView>() != nullptr) ++n;
    return n;
  }
  GlimoShopServices Services() { return {shopStates, network, noInternetView, camera, analytics}; }
  // Taps the no-internet view's button.
  static void TapTryAgain() {
    for (engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects())
      if (auto* view = object->IsAlive() ? object->GetComponent<GlimoNoInternetConnectionView>() : nullptr)
        view->TryAgainButton().Raise();
  }
};

struct ShopVisitRow {
  bool online;
  int storeCloses;
};

class FullScreenShopTest : public ShopStatesTest, public ::testing::WithParamInterface<ShopVisitRow> {};

TEST_P(FullScreenShopTest, ReportsTheStoreCloseOnlyForAShopThatWasShown) {
  network->connected = GetParam().online;
  auto frame = std::make_shared<ShopScreenPresenter>(journal);
  GlimoShopLayer holder(frame, returnToMenuConfirmed, shopStates, network, noInternetView, camera, analytics);
  machine->AddLayers({holder.Value()});
  for (int visit = 0; visit < 2; ++visit) {
    machine->PushLayer(holder.Value()).Forget();
    Frames(3);
    EXPECT_EQ(NoInternetViews(), GetParam().online ? 0u : 1u) << "visit " << visit;
    EXPECT_EQ(shopStates->liveSessions, GetParam().online ? 1 : 0);
    if (GetParam().online)
      returnToMenuConfirmed->Fire();
    else
      TapTryAgain();
    Frames(3);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Application Layer"})) << "visit " << visit;
    EXPECT_EQ(NoInternetViews(), 0u);
    EXPECT_EQ(shopStates->liveSessions, 0);
    const Journal j = Take();
    EXPECT_EQ(CountOf(j, "StoreClose Shop"), GetParam().storeCloses);
    EXPECT_EQ(CountOf(j, "shop.Load"), 1);
    EXPECT_EQ(CountOf(j, "shop.Unload"), 1);
    EXPECT_EQ(Take(), Journal{});
  }
}

INSTANTIATE_TEST_SUITE_P(Internet, FullScreenShopTest,
                         ::testing::Values(ShopVisitRow{true, 1}, ShopVisitRow{false, 0}));

class OverlayShopTest : public ShopStatesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OverlayShopTest, ReportsTheStoreCloseOnEveryExitAndReleasesTheShopItEntered) {
  network->connected = GetParam();
  auto frame = std::make_shared<ShopOverlayPresenter>(journal);
  GlimoShopOverlayLayer holder(frame, shopStates, network, noInternetView, camera, analytics);
  machine->AddLayers({holder.Value()});
  machine->PushLayer(holder.Value()).Forget();
  Frames(3);
  EXPECT_EQ(NoInternetViews(), GetParam() ? 0u : 1u);
  if (GetParam())
    shopStates->backs.back()->Fire();
  else
    TapTryAgain();
  Frames(3);
  const Journal j = Take();
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Application Layer"}));
  EXPECT_EQ(CountOf(j, "StoreClose Shop"), 1);
  EXPECT_EQ(CountOf(j, "shop.Exit"), GetParam() ? 1 : 0);
  EXPECT_EQ(shopStates->liveSessions, 0);
  EXPECT_EQ(NoInternetViews(), 0u);
  EXPECT_TRUE(Has(j, "overlay.Exit"));
}

INSTANTIATE_TEST_SUITE_P(Internet, OverlayShopTest, ::testing::Bool());

class LoseOfferTest : public ShopStatesTest {
 protected:
  std::shared_ptr<GlimoLoseOfferPurchaseLayer> holder = std::make_shared<GlimoLoseOfferPurchaseLayer>(
      loseOfferCompleted, shopControllers, loseOffer, rewardsManager, viewSources);
  void Visit() {
    machine->AddLayers({holder->Value()});
    machine->PushLayer(holder->Value()).Forget();
    Frames(2);
  }
};

TEST_F(LoseOfferTest, ARewardDuringThePurchaseIsConsumedAndExpiresTheOfferThenTheLayerIsLeftOnce) {
  Visit();
  EXPECT_TRUE(Has(Take(), "PurchaseItem 77"));
  rewardsManager->received.Raise(shop::UserReward{42, {{"coins", 500}}}, "tx-1");
  shopControllers->Finish(0);
  Frames(3);
  const Journal j = Take();
  EXPECT_EQ(CountOf(j, "ConsumeReward 42"), 1);
  EXPECT_EQ(CountOf(j, "SetOfferExpired"), 1);
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Application Layer"}));
  for (const char* view : {"shopView", "purchaseView", "statusView", "overlayView"})
    EXPECT_EQ(CountOf(j, std::string(view) + ".Destroy"), 1) << view;
  EXPECT_EQ(CountOf(j, "Terminate"), 1);
  rewardsManager->received.Raise(shop::UserReward{43, {}}, "tx-2");
  EXPECT_EQ(Take(), Journal{}) << "a reward after the visit is not this state's";
}

TEST_F(LoseOfferTest, AFailedPurchaseLeavesTheOfferAndTheLayerAllTheSame) {
  Visit();
  shopControllers->Finish(Calmorren::Shop::ErrorCode::FailedToPurchaseItem);
  Frames(3);
  const Journal j = Take();
  EXPECT_FALSE(Has(j, "SetOfferExpired"));
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Application Layer"}));
}

}  // namespace
}  // namespace level::gameplay::testing
