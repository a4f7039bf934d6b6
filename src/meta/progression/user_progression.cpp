/*
 * Keeps three progress counters in the inventory and mirrors each into a plain int field. Writes
 * go to the inventory, and the observers set up by Initialize copy the new count back. The getters
 * and log lines therefore show a write only between Initialize and Dispose.
 */
#include "meta/progression/user_progression.h"

#include <algorithm>
#include <string>

#include "meta/api/user_constants.h"

namespace meta {

// Both early returns avoid undefined behaviour in C++: division by zero, and the lowest int % -1,
// which overflows.
int ReplayRemainder(int x, int divisor) {
  if (divisor == 0) return x;
  if (divisor == -1) return 0;
  return x % divisor;
}

// The cursor cycles through 9 … realLevel - 1. With realLevel 20 the divisor is 11: cursor 9 gives
// 1 % 11 + 9 = 10, and cursor 19 gives 11 % 11 + 9 = 9, the start again.
int NextReplayCursor(int replayLevel, int realLevel) {
  constexpr int kLoopStart = UserProgression::REPLAY_LOOP_START;
  if (realLevel <= kLoopStart) return kLoopStart;
  return ReplayRemainder(replayLevel - (kLoopStart - 1), realLevel - kLoopStart) + kLoopStart;
}

UserProgression::UserProgression(std::shared_ptr<Calmorren::Inventory::IInventory> inventory,
                                 std::shared_ptr<foundation::ILog> log)
    : inventory_(std::move(inventory)), log_(std::move(log)) {}

UserProgression::~UserProgression() { Dispose(); }

void UserProgression::Initialize() {
  Observe(UserConstants::LevelProgression, finishedLevels_, finishedObserver_);
  Observe(UserConstants::RealLevelProgression, realLevel_, realObserver_);
  Observe(UserConstants::ReplayLevelProgression, replayLevel_, replayObserver_);
  // The fields hold the stored counts by now, so a player with no cursor yet (count 0) is lifted
  // to 9. The observer is already attached, so replayLevel_ follows.
  if (replayLevel_ < REPLAY_LOOP_START) SetInventory(UserConstants::ReplayLevelProgression, REPLAY_LOOP_START);
  log_->Info("User progression loaded");
  isProgressionLoaded_ = true;
}

void UserProgression::Dispose() {
  finishedObserver_.Reset();
  realObserver_.Reset();
  replayObserver_.Reset();
}

// The lambda keeps a reference to the member, so the subscription must not outlive this object.
void UserProgression::Observe(const char* itemId, int& property, engine::Subscription& subscription) {
  property = inventory_->GetItemCount(itemId);
  subscription = inventory_->SubscribeItemObserver(itemId, [&property](int newValue, int) { property = newValue; });
}

void UserProgression::SetInventory(const char* itemId, int amount) {
  // With 5 held and 3 wanted the difference is -2, so 2 are removed; an equal amount leaves the
  // inventory untouched.
  const int difference = amount - inventory_->GetItemCount(itemId);
  if (difference > 0) {
    inventory_->Add(itemId, difference);
  } else if (difference < 0) {
    inventory_->Remove(itemId, -difference);
  }
}

void UserProgression::IncrementLevelProgress(bool isRealProgress) {
  inventory_->Add(UserConstants::LevelProgression, 1);
  if (isRealProgress) {
    inventory_->Add(UserConstants::RealLevelProgression, 1);
    log_->Info("IncrementLevelProgress RealLevel level: " + std::to_string(realLevel_));
  } else {
    SetInventory(UserConstants::ReplayLevelProgression, NextReplayCursor(replayLevel_, realLevel_));
    log_->Info("IncrementLevelProgress ReplayLevel level: " + std::to_string(replayLevel_));
  }
  log_->Info("IncrementLevelProgress Current level: " + std::to_string(finishedLevels_));
  // Raised after the counters have changed, so listeners that read them see the new values.
  LevelProgressIncreased.Raise();
}

void UserProgression::SetLevelProgress(int newLevel, int totalLevelCount) {
  SetInventory(UserConstants::RealLevelProgression, std::min(newLevel, totalLevelCount));
  // Each level past the catalogue moves the cursor one step from 9. With 20 levels, newLevel 20
  // gives 11 % 11 + 9 = 9 and newLevel 25 gives 16 % 11 + 9 = 14.
  const int cursor = newLevel < totalLevelCount ? REPLAY_LOOP_START : NextReplayCursor(newLevel - 1, totalLevelCount);
  SetInventory(UserConstants::ReplayLevelProgression, cursor);
  log_->Info("SetLevelProgress real level: " + std::to_string(realLevel_));
  log_->Info("SetLevelProgress replay level: " + std::to_string(replayLevel_));
}

void UserProgression::SetFinishedLevels(int newLevel) { SetInventory(UserConstants::LevelProgression, newLevel); }

}  // namespace meta
