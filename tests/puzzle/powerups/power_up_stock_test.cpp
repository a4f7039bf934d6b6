/*
 * Follows the stock of a power-up from the saved inventory through its model to the button. The
 * inventory controller grants start amounts, copies item counts into the models and supplies the
 * functions that pay, while the presenter turns model state, level number and taps into badges,
 * sounds and shop requests. Three inventory items back a type: the total stock, the free part of
 * it, and a marker that the start amount was granted. Each StartLevel builds new objects over the
 * same storage, so what carries over between levels is only what was saved. The last tests check
 * the model and its names without an inventory.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/log.h"
#include "puzzle/doubles/fake_level_progression.h"
#include "puzzle/powerups/power_up_analytics_helper.h"
#include "puzzle/powerups/power_up_doubles.h"
#include "puzzle/powerups/power_up_inventory_controller.h"
#include "puzzle/powerups/power_up_models_factory.h"
#include "puzzle/powerups/power_up_presenter.h"
#include "puzzle/powerups/power_up_presenter_dictionary.h"

namespace puzzle {
namespace {

using meta::PowerUpType;
using testing::FakePowerUpButtonView;
using Strings = std::vector<std::string>;

// A config with one type keeps the reports and the save free of entries from other power-ups. By
// default the cost is 50 and the unlock level is 1, below the level 5 that StartLevel uses.
app::PowerUpsConfig OneUndo(int startAmount, int cost = 50, int unlockAt = 1) {
  return app::PowerUpsConfig{{app::PowerUpConfig{PowerUpType::Undo, false, startAmount, cost, unlockAt}}};
}

// One level on an installation: the inventory "main_inventory" lives in
// `storage` across levels.
class PowerUpStockTest : public ::testing::Test {
 protected:
  void StartLevel(const app::PowerUpsConfig& config, int levelNumber = 5) {
    // The earlier controller must stop listening before its inventory and models are replaced. The
    // new inventory is then read from the same storage, as at the start of a further level.
    if (controller) controller->Dispose();
    inventory = std::make_shared<Calmorren::Inventory::Inventory>("main_inventory", storage);
    coins = std::make_shared<testing::InventoryCoins>(inventory);
    progression->SetLevelNumber(levelNumber);
    models = CreatePowerUpModels(config);
    controller = std::make_shared<PowerUpInventoryController>(models, inventory, coins, analytics);
    // Start makes the grant and fills the model, so the presenter initialized afterwards shows the
    // real amount from the beginning.
    controller->Start();
    presenter = std::make_unique<PowerUpPresenter>(progression, coins, shop, analytics, audio);
    presenter->Initialize(Undo(), view);
  }
  std::shared_ptr<PowerUpModel> Undo() const { return models->TryGetValue(PowerUpType::Undo); }
  int Count(const std::string& item) const { return inventory->GetItemCount(item); }
  void GiveCoins(int amount) { inventory->Add("PlayerCoins", amount); }

  engine::LogCapture log;
  std::shared_ptr<testing::MemoryInventoryStorage> storage = std::make_shared<testing::MemoryInventoryStorage>();
  std::shared_ptr<Calmorren::Inventory::Inventory> inventory;
  std::shared_ptr<testing::InventoryCoins> coins;
  std::shared_ptr<testing::RecordingAnalytics> analytics = std::make_shared<testing::RecordingAnalytics>();
  std::shared_ptr<testing::RecordingAudio> audio = std::make_shared<testing::RecordingAudio>();
  std::shared_ptr<app::GlimoShopTrigger> shop = std::make_shared<app::GlimoShopTrigger>();
  std::shared_ptr<testing::FakeLevelProgression> progression = std::make_shared<testing::FakeLevelProgression>();
  std::shared_ptr<PowerUpModelDictionary> models;
  std::shared_ptr<PowerUpInventoryController> controller;
  // The view is declared before the presenter and so is destroyed after it; the presenter is given
  // this very object.
  FakePowerUpButtonView view;
  std::unique_ptr<PowerUpPresenter> presenter;
};

TEST_F(PowerUpStockTest, FreshInstallGrantsTheStartAmountOnce) {
  StartLevel(OneUndo(2));
  EXPECT_EQ(Count("power_up_undo"), 2);
  EXPECT_EQ(Count("power_up_initialized_undo"), 1);
  // Granted items count twice: in the total of 2 and in the free part of 2. The report carries the
  // change, then the new balance, then the source.
  EXPECT_EQ(Count("power_up_free_undo"), 2);
  EXPECT_EQ(analytics->calls, Strings{"powerup MenuScreen undo 2 2 free"});
  EXPECT_EQ(view.badge, "amount 2");
  EXPECT_EQ(Undo()->Amount(), 2);

  analytics->calls.clear();
  // A second level on the same storage. The marker was saved with the items, so nothing is granted
  // or reported again and the stock stays at 2.
  StartLevel(OneUndo(2));
  EXPECT_EQ(Count("power_up_undo"), 2);
  EXPECT_TRUE(analytics->calls.empty());
  EXPECT_NE(storage->saved.at("main_inventory").find("power_up_initialized_undo"), std::string::npos);
}

TEST_F(PowerUpStockTest, TheStartAmountsOfEveryTypeGoIntoOneSave) {
  // Saved item by item, a stop between saves left a type marked granted
  // without its free amount.
  StartLevel(app::PowerUpsConfig{{app::PowerUpConfig{PowerUpType::Undo, false, 2, 50, 1},
                                  app::PowerUpConfig{PowerUpType::Shuffle, false, 1, 80, 1}}});
  // Exactly one save for both types: total, free part and marker of each are written together, so
  // no stored state can hold a marker without its items.
  EXPECT_EQ(storage->saves, 1);
  auto saved = Calmorren::Inventory::InventoryData::FromJson(storage->saved.at("main_inventory"));
  for (const char* item : {"power_up_undo", "power_up_free_undo", "power_up_shuffle", "power_up_free_shuffle"})
    EXPECT_EQ(saved.GetItem(item).Count(), Count(item)) << item;
}

TEST_F(PowerUpStockTest, StartAmountZeroStillMarksTheGrant) {
  StartLevel(OneUndo(0));
  EXPECT_EQ(Count("power_up_undo"), 0);
  // The marker is set even though the inventory refuses to add 0 and logs it. Otherwise an empty
  // grant would look like one that was never made.
  EXPECT_EQ(Count("power_up_initialized_undo"), 1);
  EXPECT_EQ(analytics->calls, Strings{"powerup MenuScreen undo 0 0 free"});
  EXPECT_TRUE(log.Contains("not possible to add 0"));
  // With no stock left to show, the badge falls back to the price.
  EXPECT_EQ(view.badge, "cost 50");
}

struct SpendCase {
  const char* name;
  // The total, free items included: stock 2 with freeStock 1 means one free and one bought item.
  int stock;
  int freeStock;
  int coins;
  Strings reports;  // after the use
  int stockAfter;
  int coinsAfter;
  bool paid;
};

class PowerUpSpendTable : public PowerUpStockTest, public ::testing::WithParamInterface<SpendCase> {};

// A use takes a free item first, then a bought one, and coins only when the stock is empty. In the
// "coins" case 70 - 50 leaves 20, reported once as a coin spend and once as the power-up's use,
// while the stock stays at 0.
TEST_P(PowerUpSpendTable, PaysFromFreeThenBoughtThenCoins) {
  const SpendCase& c = GetParam();
  StartLevel(OneUndo(0));
  // Zero amounts are skipped because the inventory refuses to add 0.
  if (c.stock > 0) inventory->Add("power_up_undo", c.stock);
  if (c.freeStock > 0) inventory->Add("power_up_free_undo", c.freeStock);
  if (c.coins > 0) GiveCoins(c.coins);
  // Clears what the start and the setup reported, so that `calls` holds only the reports of the
  // use.
  analytics->calls.clear();

  // Affordability is tested on activation. 49 coins against a cost of 50 fail already here, so
  // TryPerform is not reached and nothing is spent.
  ASSERT_EQ(Undo()->TryActive(), c.paid);
  if (c.paid) {
    EXPECT_TRUE(Undo()->TryPerform());
    EXPECT_FALSE(Undo()->IsPending());
  }
  EXPECT_EQ(analytics->calls, c.reports);
  EXPECT_EQ(Count("power_up_undo"), c.stockAfter);
  EXPECT_EQ(Undo()->Amount(), c.stockAfter);
  EXPECT_EQ(coins->CurrentCoins(), c.coinsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Spends, PowerUpSpendTable,
    ::testing::Values(SpendCase{"free_item_first", 2, 1, 0, {"powerup GameScreen undo -1 1 free"}, 1, 0, true},
                      SpendCase{"bought_item", 1, 0, 0, {"powerup GameScreen undo -1 0 in_app"}, 0, 0, true},
                      SpendCase{"coins",
                                0,
                                0,
                                70,
                                {"coins GameScreen -50 20 undo 1 hint_undo", "powerup GameScreen undo -1 0 coins"},
                                0,
                                20,
                                true},
                      SpendCase{"items_before_coins", 1, 0, 500, {"powerup GameScreen undo -1 0 in_app"}, 0, 500, true},
                      SpendCase{"nothing_to_pay_with", 0, 0, 49, {}, 0, 49, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerUpStockTest, FreeThenInAppAcrossTwoUses) {
  StartLevel(OneUndo(0));
  inventory->Add("power_up_undo", 2);
  inventory->Add("power_up_free_undo", 1);
  analytics->calls.clear();
  // Each use lowers the total, and the first lowers the free part as well. From 2 items with 1
  // free, the first report is "free" with 1 left and the second "in_app" with 0 left.
  for (int use = 0; use < 2; ++use) {
    ASSERT_TRUE(Undo()->TryActive());
    ASSERT_TRUE(Undo()->TryPerform());
  }
  EXPECT_EQ(analytics->calls, (Strings{"powerup GameScreen undo -1 1 free", "powerup GameScreen undo -1 0 in_app"}));
  EXPECT_EQ(view.badge, "cost 50");
}

TEST_F(PowerUpStockTest, UnaffordableTapOpensTheShopInsteadOfActivating) {
  StartLevel(OneUndo(0));
  GiveCoins(10);
  int shopOpened = 0;
  shop->Fired.Listen([&] { ++shopOpened; });
  analytics->calls.clear();
  // The button stays interactive when the player can't pay, since the tap is the way into the
  // shop. It is disabled only by a blocker or the unlock level.
  ASSERT_TRUE(view.interactive);
  view.Tap();
  EXPECT_EQ(audio->played, Strings{"ForwardButtonPressed"});
  EXPECT_EQ(analytics->calls, Strings{"store GameScreen"});
  EXPECT_EQ(shopOpened, 1);
  // The power-up must not be pending after the shop opens, or it would be armed without any means
  // to pay.
  EXPECT_FALSE(Undo()->IsPending());
}

TEST_F(PowerUpStockTest, BelowTheUnlockLevelTheButtonIsLockedAndOnlySoundsBack) {
  // Unlocks at level 4, played at level 3. The start amount of 3 is granted all the same and only
  // stays hidden behind the lock.
  StartLevel(OneUndo(3, 50, 4), 3);
  int activated = 0;
  Undo()->Activated.Listen([&](PowerUpModel&) { ++activated; });
  EXPECT_EQ(view.badge, "lock");
  EXPECT_FALSE(view.interactive);
  EXPECT_TRUE(Undo()->Blocker().Contains(PowerUpPresenter::LOCKED_BY_LEVEL));
  view.Tap();
  EXPECT_EQ(audio->played, Strings{"BackButtonPressed"});
  EXPECT_EQ(activated, 0);

  progression->SetLevelNumber(4);
  // The test calls Refresh after changing the level, and that both lifts the level blocker and
  // replaces the lock by the amount.
  presenter->Refresh();
  EXPECT_EQ(view.badge, "amount 3");
  EXPECT_TRUE(view.interactive);
}

TEST_F(PowerUpStockTest, TheButtonFollowsTheStockAndTheBlocker) {
  StartLevel(OneUndo(1));
  // The item goes into the inventory, not the model: the controller passes the count on and the
  // presenter redraws the badge, 1 + 2 = 3.
  inventory->Add("power_up_undo", 2);  // bought in the shop meanwhile
  EXPECT_EQ(view.badge, "amount 3");
  Undo()->Blocker().BlockBy("TEST");
  EXPECT_FALSE(view.interactive);
  Undo()->Blocker().UnblockBy("TEST");
  EXPECT_TRUE(view.interactive);
}

TEST_F(PowerUpStockTest, AnEqualAmountRaisesNothing) {
  StartLevel(OneUndo(2));
  int changes = 0;
  Undo()->AnyChanges.Listen([&](PowerUpModel&) { ++changes; });
  // The model already holds 2 from the start grant, so passing 2 raises no event whatever the
  // second argument; 3 raises one. This keeps listeners from running for changes that are none.
  Undo()->ChangeItemAmount(2, 1);
  EXPECT_EQ(changes, 0);
  Undo()->ChangeItemAmount(3, 2);
  EXPECT_EQ(changes, 1);
}

TEST_F(PowerUpStockTest, DisposeStopsFollowingTheInventory) {
  StartLevel(OneUndo(2));
  controller->Dispose();
  controller.reset();
  inventory->Add("power_up_undo", 5);
  // The model keeps its last known 2 while the inventory goes to 7. Activation still succeeds on
  // that copy, but the functions that pay are gone, so performing fails and the inventory is not
  // charged.
  EXPECT_EQ(Undo()->Amount(), 2);
  ASSERT_TRUE(Undo()->TryActive());
  EXPECT_FALSE(Undo()->TryPerform()) << "no supplier left to pay with";
  EXPECT_EQ(Count("power_up_undo"), 7);
}

// The activation protocol on a bare model.
TEST(PowerUpModelTest, ActivationTestsBlockerThenMoneyThenPending) {
  engine::LogCapture log;
  PowerUpModel model(PowerUpType::Shuffle, 1, 10, 1);
  int coins = 0;
  model.GetterCoinsAmount = [&] { return coins; };
  model.TrySpendItem = [](PowerUpModel&, int) { return false; };
  model.TrySpendCoins = [&](PowerUpModel&, int cost) {
    if (coins < cost) return false;
    coins -= cost;
    return true;
  };
  Strings events;
  model.NotActivated.Listen(
      [&](PowerUpModel&, PowerUpModel::NotActiveReason reason) { events.push_back("not " + ToString(reason)); });
  model.Activated.Listen([&](PowerUpModel&) { events.push_back("activated"); });
  model.Performed.Listen([&](PowerUpModel&) { events.push_back("performed"); });
  model.Discarded.Listen([&](PowerUpModel&) { events.push_back("discarded"); });

  // Blocked comes first: the refusal names the blocker although the model has stock.
  model.Blocker().BlockBy("X");
  EXPECT_FALSE(model.TryActive());
  EXPECT_TRUE(log.Contains("TryActive: "));
  model.Blocker().UnblockBy("X");
  EXPECT_TRUE(model.TryActive());
  // This refusal raises no event, which is why the list at the end has nothing between "activated"
  // and "not IsEmpty".
  EXPECT_FALSE(model.TryActive()) << "already pending";
  // The item spend is refused and there are no coins: stays pending.
  EXPECT_FALSE(model.TryPerform());
  EXPECT_TRUE(model.IsPending());
  // 15 coins cover the cost of 10 and leave 5. The refused item spend did not end the use, and the
  // failed attempt before it left the model pending for this retry.
  coins = 15;
  EXPECT_TRUE(model.TryPerform()) << "a refused item spend falls through to coins";
  EXPECT_EQ(coins, 5);
  // The use has already been performed, so this Discard finds nothing pending and raises no event;
  // only the one after the next activation is listed.
  model.Discard();
  EXPECT_TRUE(model.TryActive());
  model.Discard();
  EXPECT_EQ(events, (Strings{"not IsBlocked", "activated", "not IsEmpty", "performed", "activated", "discarded"}));
}

TEST(PowerUpAnalyticsHelperTest, NamesEveryTypeAndRefusesOthers) {
  EXPECT_EQ(PowerUpAnalyticsHelper::ConvertToString(PowerUpType::Undo), "undo");
  EXPECT_EQ(PowerUpAnalyticsHelper::ConvertToString(PowerUpType::Shuffle), "shuffle");
  EXPECT_EQ(PowerUpAnalyticsHelper::ConvertToString(PowerUpType::ExtraFlasks), "extra_flask");
  // A value outside the enum's known types throws instead of yielding a name that would end up in
  // the reports.
  EXPECT_THROW(PowerUpAnalyticsHelper::ConvertToString(static_cast<PowerUpType>(7)), std::out_of_range);
}

// The item keys use the lower-cased type name, "extraflasks", unlike the "extra_flask" used for
// analytics. The keys address saved items, so changing the spelling would cut players off from
// their stock.
TEST(PowerUpModelTest, InventoryKeysComeFromTheTypeName) {
  PowerUpModel model(PowerUpType::ExtraFlasks, 1, 1, 1);
  EXPECT_EQ(model.ItemKey(), "power_up_extraflasks");
  EXPECT_EQ(model.ItemInitializedKey(), "power_up_initialized_extraflasks");
  EXPECT_EQ(model.ItemFreeKey(), "power_up_free_extraflasks");
}

}  // namespace
}  // namespace puzzle
