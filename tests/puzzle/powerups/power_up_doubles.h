/*
 * Supplies in-memory replacements for the services and views that power-up code talks to. Coins
 * are read from and written to an inventory, which can save itself as JSON text in
 * MemoryInventoryStorage, so a balance can be followed from a purchase to the stored data.
 * Analytics calls become text lines and button calls become a badge string, which tests compare
 * directly. The asynchronous methods return tasks that are already complete, so these doubles add
 * no waiting of their own.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/api/i_analytics_service.h"
#include "engine/runtime/log.h"
#include "foundation/inventory/inventory.h"
#include "level/api/bottom_bar_gameplay_screen_presenter.h"
#include "level/api/power_up_button_view.h"
#include "meta/api/audio_service.h"
#include "meta/api/i_user_coins_service.h"
#include "puzzle/doubles/recording_audio.h"

namespace puzzle::testing {

// Inventories kept in memory, shared by every Inventory made on it.
class MemoryInventoryStorage final : public Calmorren::Inventory::IStorage {
 public:
  // Text is stored instead of the object, so later changes to data cannot alter what was saved.
  // Saving an id again replaces its text but still adds to saves.
  void Save(std::string_view id, const Calmorren::Inventory::InventoryData& data) override {
    saved[std::string(id)] = data.ToJson();
    ++saves;
  }
  // An unknown id gives null. Otherwise each call parses a fresh object, so two loads of one id
  // never share state.
  std::unique_ptr<Calmorren::Inventory::InventoryData> Load(std::string_view id) override {
    const auto it = saved.find(std::string(id));
    if (it == saved.end()) return nullptr;
    return std::make_unique<Calmorren::Inventory::InventoryData>(
        Calmorren::Inventory::InventoryData::FromJson(it->second));
  }
  void DestroyInventory(std::string_view id) override { saved.erase(std::string(id)); }

  std::map<std::string, std::string> saved;
  int saves = 0;
};

// Coins on the same inventory item the game uses.
class InventoryCoins final : public meta::IUserCoinsService {
 public:
  // The balance is not cached here: CurrentCoins asks the inventory each time, so changes made to
  // the item elsewhere show up as well, though without CoinAmountChanged.
  explicit InventoryCoins(std::shared_ptr<Calmorren::Inventory::IInventory> inventory)
      : inventory_(std::move(inventory)) {}
  [[nodiscard]] int CurrentCoins() const override { return inventory_->GetItemCount("PlayerCoins"); }
  // Throws so that an unexpected call is noticed instead of silently leaving the balance
  // unchanged.
  void SetCoins(int) override { throw std::logic_error("not used by the power-ups"); }
  void AddCoins(int amount) override {
    if (inventory_->Add("PlayerCoins", amount)) CoinAmountChanged.Raise();
  }
  // The signal is raised only if the inventory accepted the removal. Nothing is returned, so a
  // refusal shows only as a missing signal and an unchanged CurrentCoins.
  void RemoveCoins(int amount) override {
    if (inventory_->Remove("PlayerCoins", amount)) CoinAmountChanged.Raise();
  }
  [[nodiscard]] int GetCoinsForLevelWin(int) const override { return 1; }
  [[nodiscard]] int GetCoinsForRewardedAd(int) const override { return 0; }

 private:
  std::shared_ptr<Calmorren::Inventory::IInventory> inventory_;
};

// Every analytics call as one line of text, in call order.
class RecordingAnalytics final : public analytics::IAnalyticsService {
 public:
  // Screen and source are written as enum numbers here, so reordering those enums changes the
  // expected text; the transaction lines use analytics::ToString for the screen.
  void SendScreenShown(analytics::ScreenType screen, analytics::ScreenSourceType source) override {
    calls.push_back("shown " + std::to_string(static_cast<int>(screen)) + " " +
                    std::to_string(static_cast<int>(source)));
  }
  void ScreenInteraction(analytics::ScreenType screen, analytics::ScreenInteractionType interaction) override {
    calls.push_back("interaction " + std::to_string(static_cast<int>(screen)) + " " +
                    std::to_string(static_cast<int>(interaction)));
  }
  // Purchase data is left out of the line, so a test cannot tell from calls whether any was
  // passed.
  void PowerUpTransaction(analytics::ScreenType screen, const std::string& name, int amount, int balance,
                          const std::string& source, const std::optional<analytics::PurchaseData>&) override {
    calls.push_back("powerup " + analytics::ToString(screen) + " " + name + " " + std::to_string(amount) + " " +
                    std::to_string(balance) + " " + source);
  }
  void CoinsTransaction(analytics::ScreenType screen, int coins, int coinsAfter, const std::string& source,
                        const std::optional<analytics::PurchaseData>&,
                        const std::optional<std::map<std::string, int>>&) override {
    calls.push_back("coins " + analytics::ToString(screen) + " " + std::to_string(coins) + " " +
                    std::to_string(coinsAfter) + " " + source);
  }
  // Starts with "coins" like CoinsTransaction; the item and count placed before the source tell
  // the two apart.
  void CoinsTransactionOneItem(analytics::ScreenType screen, int coins, int coinsAfter, const std::string& item,
                               int count, const std::string& source,
                               const std::optional<analytics::PurchaseData>&) override {
    calls.push_back("coins " + analytics::ToString(screen) + " " + std::to_string(coins) + " " +
                    std::to_string(coinsAfter) + " " + item + " " + std::to_string(count) + " " + source);
  }
  void LivesTransaction(analytics::ScreenType screen, int amount, int balance, const std::string& source,
                        const std::optional<analytics::PurchaseData>&) override {
    calls.push_back("lives " + analytics::ToString(screen) + " " + std::to_string(amount) + " " +
                    std::to_string(balance) + " " + source);
  }
  void StoreOpen(analytics::ScreenType screen) override { calls.push_back("store " + analytics::ToString(screen)); }

  std::vector<std::string> calls;
};

// A button that remembers its one visible badge and its interactivity.
class FakePowerUpButtonView final : public level::PowerUpButtonView {
 public:
  // The setters share one string, so the last call wins: SetAmount(3) followed by SetFree leaves
  // "free", with no trace of the amount.
  void SetLock() override { badge = "lock"; }
  void SetFree() override { badge = "free"; }
  void SetAmount(int currentAmount) override { badge = "amount " + std::to_string(currentAmount); }
  void SetMoneyCost(int amount) override { badge = "cost " + std::to_string(amount); }
  engine::Task<> SetInteractive(bool isEnabled) override {
    interactive = isEnabled;
    return engine::Task<>::CompletedTask();
  }
  [[nodiscard]] engine::GameObject* ButtonGameObject() const override { return gameObject; }

  // A tap goes where the real button sends it.
  void Tap() { interactive ? Clicked.Raise() : DisableClicked.Raise(); }

  std::string badge;
  // Starts disabled, so a Tap before SetInteractive(true) raises DisableClicked.
  bool interactive = false;
  // Null unless a test sets it, and not owned by the view.
  engine::GameObject* gameObject = nullptr;
};

// Plays both the screen and the presenter that hands it out, so WaitForInstance can return this
// object at once.
class FakeBottomBar final : public level::BottomBarGameplayScreen, public level::BottomBarGameplayScreenPresenter {
 public:
  // The views are all created before their addresses are taken. views_ must not grow afterwards,
  // since a reallocation would leave pointers_ dangling.
  explicit FakeBottomBar(std::size_t buttons) : views_(buttons) {
    for (auto& view : views_) pointers_.push_back(&view);
  }
  [[nodiscard]] const std::vector<level::PowerUpButtonView*>& PowerUpButtonViews() const override { return pointers_; }
  engine::Task<level::BottomBarGameplayScreen*> WaitForInstance() override {
    return engine::Task<level::BottomBarGameplayScreen*>::FromResult(
        static_cast<level::BottomBarGameplayScreen*>(this));
  }
  // Gives the concrete type, so a test can tap the button and read its badge; the index is not
  // checked.
  FakePowerUpButtonView& View(std::size_t index) { return views_[index]; }

 private:
  std::vector<FakePowerUpButtonView> views_;
  std::vector<level::PowerUpButtonView*> pointers_;
};

}  // namespace puzzle::testing
