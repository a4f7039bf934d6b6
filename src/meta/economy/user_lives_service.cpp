/*
 * Keeps lives as two inventory items, available and locked, whose sum is CurrentLives. LockLife
 * stakes one available life; UnlockLives then gives it back, or RemoveLockedLives uses it up.
 * Events are raised after the inventory calls, so listeners read the new counts.
 */
#include "meta/economy/user_lives_service.h"

#include <algorithm>

#include "foundation/saturating.h"
#include "meta/api/user_constants.h"
#include "meta/economy/inventory_extensions.h"

namespace meta {

namespace {
constexpr const char* kAvailable = UserConstants::Lives::PlayerAvailableLives;
constexpr const char* kLocked = UserConstants::Lives::PlayerLockedLives;
constexpr const char* kApplied = UserConstants::Lives::PlayerLivesInitialisationApplied;
}  // namespace

UserLivesService::UserLivesService(std::shared_ptr<Calmorren::Inventory::IInventory> inventory,
                                   std::shared_ptr<IUserInfiniteLivesService> infiniteLives,
                                   std::shared_ptr<Calmorren::Data::IDataSource<app::LivesConfig>> livesConfig)
    : inventory_(std::move(inventory)),
      infiniteLives_(std::move(infiniteLives)),
      livesConfig_(std::move(livesConfig)) {}

void UserLivesService::Initialize() {
  // The marker item, not the life count, decides this; a player at 0 lives would otherwise be
  // refilled at each start.
  if (inventory_->GetItemCount(kApplied) > 0) return;
  InventoryExtensions::Set(*inventory_, kAvailable, UserConstants::InitialLivesAmount);
  InventoryExtensions::Set(*inventory_, kApplied, 1);
}

int UserLivesService::AvailableLives() const { return inventory_->GetItemCount(kAvailable); }
int UserLivesService::LockedLives() const { return inventory_->GetItemCount(kLocked); }
int UserLivesService::CurrentLives() const { return foundation::SaturatingAdd(AvailableLives(), LockedLives()); }

void UserLivesService::SetLives(int newAmount) {
  const int previous = AvailableLives();
  InventoryExtensions::Set(*inventory_, kAvailable, newAmount);
  LivesAmountChanged.Raise();
  if (newAmount < previous) LivesAmountDecreased.Raise();
}

void UserLivesService::AddLives(int amount) {
  const int maxLives = livesConfig_->Load().Result.value_or(app::LivesConfig{}).maxLives;
  // The configuration can raise the ceiling but never push it below the initial amount.
  const int ceiling = std::max(UserConstants::InitialLivesAmount, maxLives);
  const int current = CurrentLives();
  // With a ceiling of 5, 4 lives plus 3 add 1. At 7 lives the difference is negative and becomes
  // 0, so a surplus is kept.
  const int added = std::max(0, std::min(foundation::SaturatingAdd(current, amount), ceiling) - current);
  inventory_->Add(kAvailable, added);
  LivesAmountChanged.Raise();
}

void UserLivesService::LockLife() {
  // At most one life is staked at a time, and none while an infinite period runs.
  if (LockedLives() != 0 || infiniteLives_->InfiniteLivesRemainingTime() > 0) return;
  // Without an available life nothing is staked, so no life is made up.
  if (inventory_->Remove(kAvailable, 1)) inventory_->Add(kLocked, 1);
}

// Moves lives between the two items, so the total stays the same and no event is raised.
void UserLivesService::UnlockLives() {
  const int locked = LockedLives();
  if (locked <= 0) return;
  inventory_->Remove(kLocked, locked);
  inventory_->Add(kAvailable, locked);
}

void UserLivesService::RemoveLockedLives() {
  const int locked = LockedLives();
  if (locked <= 0) return;
  inventory_->Remove(kLocked, locked);
  LivesAmountChanged.Raise();
  LivesAmountDecreased.Raise();
}

}  // namespace meta
