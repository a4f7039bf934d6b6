/*
 * Implements the coin, progression, tutorial, analytics and camera interfaces with small adapters
 * over objects the sandbox already has. Coins and the tutorial flag live in the inventory and the
 * preferences, and the level number comes from the level progression, so these classes keep no
 * copies that could fall out of step. Getters read the source on each call. Coin changes go to the
 * inventory first and are announced through CoinAmountChanged afterwards.
 */
#pragma once

#include <memory>

#include "analytics/api/i_analytics_service.h"
#include "app/api/game_camera.h"
#include "engine/render/camera.h"
#include "engine/runtime/object_ref.h"
#include "foundation/inventory/inventory.h"
#include "foundation/player_prefs_host.h"
#include "level/api/i_level_progression.h"
#include "level/api/i_tutorial_service.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_progression.h"

// Stand-ins of the meta game and analytics for the level sandbox, until
// those subsystems exist.
namespace puzzle::sandbox_services {

// Coins as the inventory item "PlayerCoins".
class InventoryCoinsService final : public meta::IUserCoinsService {
 public:
  // The count of this item is the balance, so code that changes the item directly also changes the
  // coins, but without raising CoinAmountChanged.
  static constexpr const char* CoinsItem = "PlayerCoins";
  explicit InventoryCoinsService(std::shared_ptr<Calmorren::Inventory::IInventory> inventory)
      : inventory_(std::move(inventory)) {}
  [[nodiscard]] int CurrentCoins() const override { return inventory_->GetItemCount(CoinsItem); }
  // Empties the item and refills it, so going from 50 to 80 removes 50 and then adds 80. Listeners
  // get one event, after the final count is in place, and they get it even when the amount is the
  // same as before.
  void SetCoins(int amount) override {
    const int current = CurrentCoins();
    if (current != 0) inventory_->Remove(CoinsItem, current);
    // Setting zero coins stops at the removal, with no call to add nothing.
    if (amount != 0) inventory_->Add(CoinsItem, amount);
    CoinAmountChanged.Raise();
  }
  void AddCoins(int amount) override {
    // The event depends on the inventory's answer, so listeners hear nothing when the inventory
    // reports that the add failed.
    if (inventory_->Add(CoinsItem, amount)) CoinAmountChanged.Raise();
  }
  void RemoveCoins(int amount) override {
    // A removal that the inventory refuses raises no event, and the refusal is not passed on to
    // the caller, who has to check the balance beforehand.
    if (inventory_->Remove(CoinsItem, amount)) CoinAmountChanged.Raise();
  }
  // The sandbox plays no win flow.
  [[nodiscard]] int GetCoinsForLevelWin(int) const override { return 1; }
  [[nodiscard]] int GetCoinsForRewardedAd(int) const override { return 0; }

 private:
  std::shared_ptr<Calmorren::Inventory::IInventory> inventory_;
};

// The player's level is the level being played.
class LevelUserProgression final : public meta::IUserProgression {
 public:
  explicit LevelUserProgression(std::shared_ptr<level::ILevelProgression> levelProgression)
      : levelProgression_(std::move(levelProgression)) {}
  // The level being played is not finished yet: on level 1 this gives 0, on level 5 it gives 4.
  [[nodiscard]] int FinishedLevels() const override { return levelProgression_->LevelNumber() - 1; }
  [[nodiscard]] int RealLevel() const override { return levelProgression_->LevelNumber() - 1; }
  [[nodiscard]] int ReplayLevel() const override { return 9; }
  // There is nothing to load, so callers need not wait.
  [[nodiscard]] bool IsProgressionLoaded() const override { return true; }
  // The sandbox moves through levels by itself.
  void IncrementLevelProgress(bool) override {}
  // The getters derive their values from the level progression, so a value set here has nowhere to
  // go and changes none of them.
  void SetLevelProgress(int, int) override {}
  void SetFinishedLevels(int) override {}

 private:
  std::shared_ptr<level::ILevelProgression> levelProgression_;
};

// The tutorial is enabled (there is no remote configuration yet) until the
// preference "TutorialFinished" says it is done.
class PrefsTutorialService final : public level::ITutorialService {
 public:
  static constexpr const char* FinishedKey = "TutorialFinished";
  explicit PrefsTutorialService(std::shared_ptr<foundation::IPlayerPrefs> prefs) : prefs_(std::move(prefs)) {}
  // A missing key reads as false, so the tutorial is active on fresh preferences.
  [[nodiscard]] bool IsTutorialActive() const override { return !prefs_->GetBool(FinishedKey, false); }
  void FinishTutorial() override {
    // Repeated calls stop here and don't write to disk again.
    if (!IsTutorialActive()) return;
    // Saves at once, so the finished state doesn't wait for a later save.
    prefs_->SetBool(FinishedKey, true, foundation::PlayerPrefsDiskSavingMode::Immediate);
  }

 private:
  std::shared_ptr<foundation::IPlayerPrefs> prefs_;
};

// Writes each analytics call to the log.
class LoggedAnalytics final : public analytics::IAnalyticsService {
 public:
  void SendScreenShown(analytics::ScreenType screen, analytics::ScreenSourceType source) override;
  void ScreenInteraction(analytics::ScreenType screen, analytics::ScreenInteractionType interaction) override;
  void PowerUpTransaction(analytics::ScreenType screen, const std::string& powerUpName, int amount, int balance,
                          const std::string& economySource,
                          const std::optional<analytics::PurchaseData>& purchase) override;
  void CoinsTransaction(analytics::ScreenType screen, int coinsAmount, int coinsAfter, const std::string& economySource,
                        const std::optional<analytics::PurchaseData>& purchase,
                        const std::optional<std::map<std::string, int>>& purchasedItems) override;
  void CoinsTransactionOneItem(analytics::ScreenType screen, int coinsAmount, int coinsAfter,
                               const std::string& purchasedItem, int itemCount, const std::string& economySource,
                               const std::optional<analytics::PurchaseData>& purchase) override;
  void LivesTransaction(analytics::ScreenType screen, int amount, int balanceAfter, const std::string& economySource,
                        const std::optional<analytics::PurchaseData>& purchase) override;
  void StoreOpen(analytics::ScreenType screen) override;
};

// Hands out the one camera given at construction. The result can be null, which the finger and tap
// overlays check before they project a point.
class FixedGameCamera final : public app::GameCamera {
 public:
  explicit FixedGameCamera(engine::Camera* camera) : camera_(camera) {}
  [[nodiscard]] engine::Camera* Camera() const override { return camera_.get(); }

 private:
  engine::ObjectRef<engine::Camera> camera_;
};

}  // namespace puzzle::sandbox_services
