/*
 * Connects the power-up models to the stored items and coins. Start grants missing start amounts,
 * then gives each model its stock, an observer for later changes and three callbacks; from then on
 * the model pays by calling back into OnTrySpendCoins or OnTrySpendItem. Each type uses three
 * inventory keys: the stock, the part of it that counts as free, and a marker that the start grant
 * was made. Dispose removes the observers and callbacks again.
 */
#include "puzzle/powerups/power_up_inventory_controller.h"

#include "analytics/api/analytics_constants.h"
#include "puzzle/powerups/power_up_analytics_helper.h"

namespace puzzle {

using analytics::ScreenType;

PowerUpInventoryController::PowerUpInventoryController(std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary,
                                                       std::shared_ptr<Calmorren::Inventory::IInventory> inventory,
                                                       std::shared_ptr<meta::IUserCoinsService> userCoinsService,
                                                       std::shared_ptr<analytics::IAnalyticsService> analyticsService)
    : powerUpModelDictionary_(std::move(powerUpModelDictionary)),
      inventory_(std::move(inventory)),
      userCoinsService_(std::move(userCoinsService)),
      analyticsService_(std::move(analyticsService)) {}

void PowerUpInventoryController::Start() {
  // The start amounts of every type go into one save.
  inventory_->Batch([this] {
    for (const auto& model : powerUpModelDictionary_->Ordered())
      // A type the configuration lacks has no start amount to grant; granting
      // nothing now would mark it granted for good.
      if (!model->Blocker().Contains(PowerUpModel::NOT_CONFIGURED) &&
          inventory_->GetItemCount(model->ItemInitializedKey()) == 0)
        GrantStartAmount(*model);
  });
  for (const auto& model : powerUpModelDictionary_->Ordered()) {
    // Read after the grants above, so the first start already shows the granted items.
    model->SetItemAmount(inventory_->GetItemCount(model->ItemKey()));
    PowerUpModel* raw = model.get();
    // The raw pointer in the observer stays valid because the same entry holds the model by shared
    // pointer.
    observed_.push_back(Observed{
        model, inventory_->SubscribeItemObserver(model->ItemKey(), [raw](std::int32_t current, std::int32_t previous) {
          raw->ChangeItemAmount(current, previous);
        })});
    // These callbacks capture this, so they must be reset before the controller goes away.
    model->GetterCoinsAmount = [this] { return GetCoinsAmount(); };
    model->TrySpendCoins = [this](PowerUpModel& m, int cost) { return OnTrySpendCoins(m, cost); };
    model->TrySpendItem = [this](PowerUpModel& m, int count) { return OnTrySpendItem(m, count); };
  }
}

void PowerUpInventoryController::GrantStartAmount(PowerUpModel& model) {
  const int amount = model.Amount();
  // With an amount of 3, the stock and the free count both grow by 3: the free count is no extra
  // stock, it records how many of the items cost nothing.
  inventory_->Add(model.ItemKey(), amount);
  // Kept apart from the stock, so a player who has used up every item still has the marker and
  // gets no second grant.
  inventory_->Add(model.ItemInitializedKey(), 1);
  inventory_->Add(model.ItemFreeKey(), amount);
  analyticsService_->PowerUpTransaction(ScreenType::MenuScreen,
                                        PowerUpAnalyticsHelper::ConvertToString(model.PowerUpType()), amount, amount,
                                        "free", std::nullopt);
}

void PowerUpInventoryController::Dispose() {
  for (auto& entry : observed_) {
    inventory_->UnsubscribeItemObserver(entry.model->ItemKey(), entry.observer);
    entry.model->GetterCoinsAmount = nullptr;
    entry.model->TrySpendCoins = nullptr;
    entry.model->TrySpendItem = nullptr;
  }
  // Cleared last, because the loop above still needs the subscriptions and models held in the
  // entries.
  observed_.clear();
}

int PowerUpInventoryController::GetCoinsAmount() const { return userCoinsService_->CurrentCoins(); }

bool PowerUpInventoryController::OnTrySpendCoins(PowerUpModel& model, int costAmount) {
  // A balance equal to the cost is enough; a refusal changes nothing and reports nothing.
  if (userCoinsService_->CurrentCoins() < costAmount) return false;
  userCoinsService_->RemoveCoins(costAmount);
  const auto name = PowerUpAnalyticsHelper::ConvertToString(model.PowerUpType());
  // The balance is read again after the removal, so the event carries what is left: 100 coins and
  // a cost of 30 report 70.
  analyticsService_->CoinsTransactionOneItem(
      ScreenType::GameScreen, -model.SoftMoneyCost(), userCoinsService_->CurrentCoins(), name, 1,
      analytics::AnalyticsConstants::GetEconomySourceForPowerUp(model.PowerUpType()), std::nullopt);
  // One use bought and consumed at once.
  analyticsService_->PowerUpTransaction(ScreenType::GameScreen, name, -1, 0, "coins", std::nullopt);
  return true;
}

bool PowerUpInventoryController::OnTrySpendItem(PowerUpModel& model, int itemsAmount) {
  // The removal is tried last, so a count below 1 or a short stock is refused before anything is
  // taken.
  if (itemsAmount <= 0 || inventory_->GetItemCount(model.ItemKey()) < itemsAmount ||
      !inventory_->Remove(model.ItemKey(), itemsAmount))
    return false;
  // A spend is reported under one source and never split: with 1 free item left, spending 2 counts
  // as in_app and leaves the free count at 1.
  std::string source = "in_app";
  // Free items are used up first.
  if (inventory_->GetItemCount(model.ItemFreeKey()) >= itemsAmount) {
    // Lowers only the free count; the stock itself was already reduced by the Remove in the
    // condition above.
    inventory_->Remove(model.ItemFreeKey(), itemsAmount);
    source = "free";
  }
  analyticsService_->PowerUpTransaction(ScreenType::GameScreen,
                                        PowerUpAnalyticsHelper::ConvertToString(model.PowerUpType()), -itemsAmount,
                                        model.Amount(), source, std::nullopt);
  return true;
}

}  // namespace puzzle
