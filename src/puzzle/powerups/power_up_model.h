#pragma once

#include <functional>
#include <string>

#include "engine/runtime/event.h"
#include "meta/api/power_up_type.h"
#include "puzzle/model/blocker_chain.h"

namespace puzzle {

// One power-up of the running level: its stock (mirrored from the
// inventory), coin price, unlock level and a blocker chain. The button
// activates it; its controller then performs it, which pays for the use
// (one item from stock, else the coin price) and raises Performed.
class PowerUpModel {
 public:
  enum class NotActiveReason { IsBusy = 0, IsEmpty = 1, IsBlocked = 2 };

  // The token of a type the configuration does not list: such a model can
  // never be used.
  static constexpr const char* NOT_CONFIGURED = "NOT_CONFIGURED";

  PowerUpModel(meta::PowerUpType powerUpType, int unlockAtLevel, int softMoneyCost, int amount);
  PowerUpModel(const PowerUpModel&) = delete;
  PowerUpModel& operator=(const PowerUpModel&) = delete;

  [[nodiscard]] meta::PowerUpType PowerUpType() const { return powerUpType_; }
  [[nodiscard]] int Amount() const { return amount_; }
  [[nodiscard]] int SoftMoneyCost() const { return softMoneyCost_; }
  [[nodiscard]] int UnlockAtLevel() const { return unlockAtLevel_; }
  [[nodiscard]] const std::string& ItemKey() const { return itemKey_; }
  [[nodiscard]] const std::string& ItemInitializedKey() const { return itemInitializedKey_; }
  [[nodiscard]] const std::string& ItemFreeKey() const { return itemFreeKey_; }
  [[nodiscard]] BlockerChain& Blocker() { return blocker_; }
  [[nodiscard]] const BlockerChain& Blocker() const { return blocker_; }
  [[nodiscard]] bool IsEmpty() const { return amount_ <= 0; }
  [[nodiscard]] bool IsFree() const { return isFree_; }
  [[nodiscard]] bool IsPending() const { return isPending_; }

  [[nodiscard]] bool IsUnlockedAtLevel(int levelNumber) const { return levelNumber >= unlockAtLevel_; }
  [[nodiscard]] bool IsEnoughItem() const { return amount_ > 0; }
  [[nodiscard]] bool IsEnoughMoney() const;
  [[nodiscard]] bool IsAnyEnough() const { return IsEnoughItem() || IsEnoughMoney(); }

  // An equal value changes nothing and raises nothing.
  void SetItemAmount(int amount);
  // The inventory observer's form.
  void ChangeItemAmount(int currentAmount, int previousAmount);

  // Idle to pending; refused while blocked, unaffordable or already pending.
  bool TryActive();
  // Pays and raises Performed; a refusal leaves the model pending.
  bool TryPerform();
  // Whether TryPerform would be let through (not blocked, and a free use,
  // stock or coins to pay with), without paying; a refusal raises
  // NotActivated as TryPerform would. For effects that must be checked
  // before they happen.
  bool CanPerform();
  // A free use, else one item, else the coin price.
  bool TrySpend();
  // Pending to idle without paying.
  void Discard();
  void Dispose();

  engine::Event<PowerUpModel&> Activated;
  engine::Event<PowerUpModel&> Performed;
  engine::Event<PowerUpModel&, NotActiveReason> NotActivated;
  engine::Event<PowerUpModel&> AnyChanges;
  engine::Event<PowerUpModel&> Discarded;

  // Set by the inventory controller. Unset suppliers refuse: a level built
  // without one never pays.
  std::function<int()> GetterCoinsAmount;
  std::function<bool(PowerUpModel&, int cost)> TrySpendCoins;
  std::function<bool(PowerUpModel&, int count)> TrySpendItem;

 private:
  // Logs and raises NotActivated(IsBlocked) when blocked.
  bool RefuseWhenBlocked();

  meta::PowerUpType powerUpType_;
  std::string itemKey_;
  std::string itemInitializedKey_;
  std::string itemFreeKey_;
  int amount_;
  bool isFree_ = false;
  int softMoneyCost_;
  int unlockAtLevel_;
  BlockerChain blocker_;
  bool isPending_ = false;
};

std::string ToString(meta::PowerUpType type);
std::string ToString(PowerUpModel::NotActiveReason reason);
std::string ToString(const PowerUpModel& model);

}  // namespace puzzle
