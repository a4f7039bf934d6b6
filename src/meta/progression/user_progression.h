#pragma once

#include <memory>

#include "engine/runtime/event.h"
#include "foundation/i_log.h"
#include "foundation/inventory/inventory.h"
#include "meta/api/i_user_progression.h"

namespace meta {

// Truncating remainder (its sign follows x) where a divisor of 0 gives x and
// a divisor of -1 gives 0.
int ReplayRemainder(int x, int divisor);

// The replay cursor after a replay win, for `realLevel` content levels won.
// Catalogues of fewer than 10 levels have no replay cycle, so the cursor
// stays at its lowest value instead of running past the catalogue.
int NextReplayCursor(int replayLevel, int realLevel);

// How far the player has come, in three counters of the main inventory;
// every change of those items, by anyone, is mirrored at once.
class UserProgression final : public IUserProgression {
 public:
  static constexpr int REPLAY_LOOP_START = 9;

  UserProgression(std::shared_ptr<Calmorren::Inventory::IInventory> inventory, std::shared_ptr<foundation::ILog> log);
  ~UserProgression() override;
  UserProgression(const UserProgression&) = delete;
  UserProgression& operator=(const UserProgression&) = delete;

  [[nodiscard]] int FinishedLevels() const override { return finishedLevels_; }
  [[nodiscard]] int RealLevel() const override { return realLevel_; }
  [[nodiscard]] int ReplayLevel() const override { return replayLevel_; }
  [[nodiscard]] bool IsProgressionLoaded() const override { return isProgressionLoaded_; }
  void IncrementLevelProgress(bool isRealProgress) override;
  void SetLevelProgress(int newLevel, int totalLevelCount) override;
  void SetFinishedLevels(int newLevel) override;

  void Initialize() override;
  void Dispose() override;

 private:
  // One change by difference, so observers see a single notification.
  void SetInventory(const char* itemId, int amount);
  void Observe(const char* itemId, int& property, engine::Subscription& subscription);

  std::shared_ptr<Calmorren::Inventory::IInventory> inventory_;
  std::shared_ptr<foundation::ILog> log_;
  int finishedLevels_ = 0;
  int realLevel_ = 0;
  int replayLevel_ = 10;
  bool isProgressionLoaded_ = false;
  engine::Subscription finishedObserver_;
  engine::Subscription realObserver_;
  engine::Subscription replayObserver_;
};

}  // namespace meta
