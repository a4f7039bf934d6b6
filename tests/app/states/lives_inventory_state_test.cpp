/*
 * Drives the lives inventory through its presenter's click events and compares the journal of what
 * the state did in response. Coins, lives, ads, menu, analytics and triggers write to the same
 * journal, so the expectations fix the order of effects as well as their presence. Two ways of
 * refilling, by coins and by rewarded ad, end in the same close, which may come either from the
 * change in lives or from the refill itself. The remaining tests cover when taps begin to count,
 * one close per visit, and cleanup after Exit.
 */
#include "app/states/lives_inventory_state.h"

#include <gtest/gtest.h>

#include "foundation/memory_data_sources.h"
#include "states_doubles.h"
#include "states_fixture.h"

namespace app {
namespace {

using testing::Journal;

constexpr int kPrice = 900;
constexpr int kRewardedLives = 2;

class LivesInventoryStateTest : public testing::StatesFixture {
 protected:
  LivesInventoryStateTest() {
    config_.priceCoins = kPrice;
    config_.amountForRewarded = kRewardedLives;
  }
  // Enters and waits until the buttons are wired.
  void EnterWired() {
    const auto enter = state_.Enter();
    FramesUntil(enter);
    ASSERT_TRUE(enter.IsCompletedSuccessfully());
    Take();
  }

  LivesConfig config_;
  Calmorren::Data::InMemoryDataSource<LivesConfig> configSource_{std::nullopt};
  BackTrigger back_;
  GlimoShopTrigger shop_;
  std::vector<engine::Subscription> fired_ = testing::RecordFiring(journal_, {&back_, &shop_});
  testing::FakeLivesInventoryPresenter presenter_{journal_};
  testing::FakeCoins coins_{journal_};
  testing::FakeLives lives_{journal_};
  testing::FakeAdManager ads_{journal_};
  testing::FakeMenuPresenter menu_{journal_};
  testing::RecordingAnalytics analytics_{journal_};
  testing::RecordingMetaData metaData_{journal_};
  testing::RecordingTip tip_{journal_};
  LivesInventoryState state_{presenter_, back_, coins_,     lives_,    ads_, configSource_,
                             shop_,      menu_, analytics_, metaData_, tip_};

  // The source is built empty and filled here, just before the test body. `state_` already exists
  // by then, so price and reward are available from Enter on but not in the state's constructor.
  void SetUp() override { (void)configSource_.Save(config_); }
};

struct RefillCase {
  const char* name;
  int lives;
  int coins;
  Journal expected;
};

class CoinRefillTest : public LivesInventoryStateTest, public ::testing::WithParamInterface<RefillCase> {};

// Balances are assigned after entering, so the refill has to read them at the moment of the tap.
// The two frames give its asynchronous part time to finish.
TEST_P(CoinRefillTest, CoinButton) {
  EnterWired();
  lives_.lives = GetParam().lives;
  coins_.coins = GetParam().coins;
  presenter_.CoinButtonClicked.Raise();
  Frames(2);
  EXPECT_EQ(Take(), GetParam().expected);
}

// A refill fills up to 5 lives for one flat price. With 2 lives and 1000 coins it adds 5 - 2 = 3
// and leaves 1000 - 900 = 100; with 0 lives it adds 5 for the same 900. The menu is first set to
// the old count and then animates the difference. Exactly 900 coins suffice, 899 lead to the shop,
// and a full inventory ignores the tap without charging.
INSTANTIATE_TEST_SUITE_P(
    Balances, CoinRefillTest,
    ::testing::Values(
        // The lives-changed handler closes during AddLives; the refill's own
        // close at the end is skipped.
        RefillCase{"TwoLives",
                   2,
                   1000,
                   {"RemoveCoins 900", "AddLives 3", "LivesInventory.Exit", "fired back", "Menu.SetLives 2",
                    "Menu.AnimateFlyingLives 3", "CoinsTransaction LivesInventoryScreen -900 100 Live x3 life_refill",
                    "LivesTransaction LivesInventoryScreen 3 5 coins"}},
        RefillCase{"NoLivesExactPrice",
                   0,
                   kPrice,
                   {"RemoveCoins 900", "AddLives 5", "LivesInventory.Exit", "fired back", "Menu.SetLives 0",
                    "Menu.AnimateFlyingLives 5", "CoinsTransaction LivesInventoryScreen -900 0 Live x5 life_refill",
                    "LivesTransaction LivesInventoryScreen 5 5 coins"}},
        RefillCase{"TooFewCoins", 2, kPrice - 1, {"StoreOpen LivesInventoryScreen", "fired shop"}},
        RefillCase{"AlreadyFull", 5, 1000, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// `outcome` is whether the reward was earned, `wasShown` whether an ad appeared at all. Without a
// reward the second value decides only what the failure message is told.
struct AdCase {
  const char* name;
  int lives;
  bool outcome;
  bool wasShown;
  Journal expected;
};

class AdRefillTest : public LivesInventoryStateTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(AdRefillTest, AdButton) {
  EnterWired();
  lives_.lives = GetParam().lives;
  ads_.outcome = GetParam().outcome;
  ads_.wasShown = GetParam().wasShown;
  presenter_.AdButtonClicked.Raise();
  Frames(3);
  EXPECT_EQ(Take(), GetParam().expected);
}

// The two rewarded cases differ in when the screen closes. From 1 life, 1 + 2 = 3 stays below
// full, so the transaction is reported first and the refill closes at its end. From 4, 4 + 2 = 6
// passes full, so the lives-changed handler closes during AddLives and the report follows; the
// reward is not cut to 5. Without a reward no lives are added and the screen stays open.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdRefillTest,
    ::testing::Values(
        AdCase{"WatchedBelowFull",
               1,
               true,
               true,
               {"ScreenName LivesInventoryScreen", "ShowRewardedVideo rewarded_lives", "AddLives 2",
                "LivesTransaction LivesInventoryScreen 2 3 ad_impression", "LivesInventory.Exit", "fired back"}},
        AdCase{"WatchedToFull",
               4,
               true,
               true,
               {"ScreenName LivesInventoryScreen", "ShowRewardedVideo rewarded_lives", "AddLives 2",
                "LivesInventory.Exit", "fired back", "LivesTransaction LivesInventoryScreen 2 6 ad_impression"}},
        AdCase{"Skipped",
               1,
               false,
               true,
               {"ScreenName LivesInventoryScreen", "ShowRewardedVideo rewarded_lives", "AdFailure shown=true 3s"}},
        AdCase{"NotAvailable",
               1,
               false,
               false,
               {"ScreenName LivesInventoryScreen", "ShowRewardedVideo rewarded_lives", "AdFailure shown=false 3s"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LivesInventoryStateTest, TapsInTheFirst100MsAreIgnored) {
  const auto enter = state_.Enter();
  // Three frames still lie inside the ignored period, so both taps are dropped rather than kept
  // for later: the journal holds only the entry.
  Frames(3);
  presenter_.CloseClicked.Raise();
  presenter_.CoinsWidgetClicked.Raise();
  EXPECT_EQ(Take(), Journal{"LivesInventory.Enter"});
  FramesUntil(enter);
  // The coins widget fires the shop trigger alone, whereas the coin button with too few coins
  // reports a store opening first.
  presenter_.CoinsWidgetClicked.Raise();
  presenter_.CloseClicked.Raise();
  EXPECT_EQ(Take(), (Journal{"fired shop", "LivesInventory.Exit", "fired back"}));
}

TEST_F(LivesInventoryStateTest, ClosesOncePerVisitAndAgainOnTheNextVisit) {
  EnterWired();
  lives_.lives = 4;
  presenter_.CloseClicked.Raise();
  // 4 + 1 reaches full, which would normally close the screen. It was already closed by the tap,
  // so only the added life is recorded.
  lives_.AddLives(1);
  EXPECT_EQ(Take(), (Journal{"LivesInventory.Exit", "fired back", "AddLives 1"}));
  FramesUntil(state_.Exit());
  lives_.AddLives(1);
  EXPECT_EQ(Take(), Journal{"AddLives 1"}) << "no handler is left after Exit";

  // The same state object is entered a second time, so whatever marks the visit as closed must
  // have been reset, or this tap would do nothing.
  lives_.lives = 2;
  EnterWired();
  presenter_.CloseClicked.Raise();
  EXPECT_EQ(Take(), (Journal{"LivesInventory.Exit", "fired back"}));
}

TEST_F(LivesInventoryStateTest, NoWaitIsLeftAfterAVisit) {
  const std::size_t before = PendingWaits();
  EnterWired();
  // The ad tap starts asynchronous work of its own, so the count covers that as well as the waits
  // of entering and leaving.
  presenter_.AdButtonClicked.Raise();
  Frames(3);
  FramesUntil(state_.Exit());
  Frames(2);
  EXPECT_EQ(PendingWaits(), before);
}

}  // namespace
}  // namespace app
