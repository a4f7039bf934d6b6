/*
 * A use goes from TryActive, which marks the model pending without charging, to TryPerform, which
 * charges it and raises Performed, or to Discard, which drops it unpaid. The blocker is looked at
 * before the funds, so a blocked model with no stock reports IsBlocked rather than IsEmpty. Coins
 * and inventory are reached through the std::function members, and a null one counts as a refusal.
 */
#include "puzzle/powerups/power_up_model.h"

#include <fmt/format.h>

#include "engine/runtime/log.h"
#include "meta/api/user_constants.h"

namespace puzzle {

PowerUpModel::PowerUpModel(meta::PowerUpType powerUpType, int unlockAtLevel, int softMoneyCost, int amount)
    : powerUpType_(powerUpType),
      itemKey_(meta::UserConstants::PowerUps::ItemId(powerUpType)),
      itemInitializedKey_("power_up_initialized_" + meta::UserConstants::PowerUps::TypeName(powerUpType)),
      itemFreeKey_("power_up_free_" + meta::UserConstants::PowerUps::TypeName(powerUpType)),
      amount_(amount),
      softMoneyCost_(softMoneyCost),
      unlockAtLevel_(unlockAtLevel) {}

bool PowerUpModel::IsEnoughMoney() const { return GetterCoinsAmount && GetterCoinsAmount() >= softMoneyCost_; }

void PowerUpModel::SetItemAmount(int amount) {
  if (amount == amount_) return;
  amount_ = amount;
  AnyChanges.Raise(*this);
}

void PowerUpModel::ChangeItemAmount(int currentAmount, int /*previousAmount*/) { SetItemAmount(currentAmount); }

bool PowerUpModel::TryActive() {
  if (blocker_.IsBlocked()) {
    engine::Log::Info(fmt::format("TryActive: {0}", blocker_.ToString()));
    NotActivated.Raise(*this, NotActiveReason::IsBlocked);
    return false;
  }
  if (!IsAnyEnough()) {
    NotActivated.Raise(*this, NotActiveReason::IsEmpty);
    return false;
  }
  // A repeated activation is refused without an event, unlike the two refusals above.
  if (isPending_) return false;
  // Set before Activated goes out, so a handler sees a pending model and may already call Discard
  // on it.
  isPending_ = true;
  Activated.Raise(*this);
  return true;
}

bool PowerUpModel::RefuseWhenBlocked() {
  if (!blocker_.IsBlocked()) return false;
  engine::Log::Info(fmt::format("TryPerform: {0}", blocker_.ToString()));
  NotActivated.Raise(*this, NotActiveReason::IsBlocked);
  return true;
}

bool PowerUpModel::CanPerform() {
  if (RefuseWhenBlocked()) return false;
  if (isFree_ || IsAnyEnough()) return true;
  NotActivated.Raise(*this, NotActiveReason::IsEmpty);
  return false;
}

bool PowerUpModel::TryPerform() {
  if (RefuseWhenBlocked()) return false;
  // TrySpend is the last step that can refuse, so isPending_ is cleared and Performed raised only
  // once the use is paid.
  if (!TrySpend()) {
    NotActivated.Raise(*this, NotActiveReason::IsEmpty);
    return false;
  }
  isPending_ = false;
  Performed.Raise(*this);
  return true;
}

bool PowerUpModel::TrySpend() {
  const bool paid = [&] {
    if (isFree_) {
      isFree_ = false;
      return true;
    }
    // A refused item spend falls through to the coins: with amount_ 2 and a TrySpendItem that
    // returns false, the full softMoneyCost_ is tried next. amount_ is not lowered here; a new
    // count arrives through SetItemAmount.
    if (amount_ >= 1 && TrySpendItem && TrySpendItem(*this, 1)) return true;
    return TrySpendCoins && TrySpendCoins(*this, softMoneyCost_);
  }();
  // Raised even if amount_ stayed the same, because a used-up free use also changes what the
  // button shows.
  if (paid) AnyChanges.Raise(*this);
  return paid;
}

void PowerUpModel::Discard() {
  if (!isPending_) return;
  isPending_ = false;
  Discarded.Raise(*this);
}

void PowerUpModel::Dispose() {
  Activated.Clear();
  Performed.Clear();
  NotActivated.Clear();
  AnyChanges.Clear();
  GetterCoinsAmount = nullptr;
  TrySpendCoins = nullptr;
  TrySpendItem = nullptr;
}

std::string ToString(meta::PowerUpType type) {
  switch (type) {
    case meta::PowerUpType::Undo: return "Undo";
    case meta::PowerUpType::Shuffle: return "Shuffle";
    case meta::PowerUpType::ExtraFlasks: return "ExtraFlasks";
  }
  // A value outside the enumerators prints as its number, so logging it still works.
  return std::to_string(static_cast<int>(type));
}

std::string ToString(PowerUpModel::NotActiveReason reason) {
  switch (reason) {
    case PowerUpModel::NotActiveReason::IsBusy: return "IsBusy";
    case PowerUpModel::NotActiveReason::IsEmpty: return "IsEmpty";
    case PowerUpModel::NotActiveReason::IsBlocked: return "IsBlocked";
  }
  return std::to_string(static_cast<int>(reason));
}

std::string ToString(const PowerUpModel& model) {
  return fmt::format("PowerUpModel({0}, amount {1}, pending {2})", ToString(model.PowerUpType()), model.Amount(),
                     model.IsPending() ? "True" : "False");
}

}  // namespace puzzle
