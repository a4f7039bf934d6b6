#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/event.h"
#include "level/api/level_config.h"
#include "puzzle/model/model_dictionaries.h"

namespace levels {

// The game's frozen, packet and ad-locked bottles on the real models, as
// their controllers drive them: each closed bottle is blocked both ways by its
// model; every completed bottle spends on the frozen counters of its colour
// and on every packet; a counter that completes unblocks its bottle at once
// and leaves its dictionary. No rewarded video is ever watched, so ad-locked
// bottles stay closed.
class ReplayLocks {
 public:
  ReplayLocks(const Game::Configs::LevelConfig& level, puzzle::BottleModelDictionary& bottles);
  ReplayLocks(const ReplayLocks&) = delete;
  ReplayLocks& operator=(const ReplayLocks&) = delete;

 private:
  void OnFullColorCompleted(puzzle::BottleModel& bottle);
  template <class Model, class Dictionary>
  void Release(const Model& model, Dictionary& dictionary);

  puzzle::BottleModelDictionary& bottles_;
  puzzle::BottleFrozenModelDictionary frozen_;
  puzzle::BottlePacketModelDictionary packets_;
  puzzle::BottleAdsModelDictionary ads_;
  // Released models leave their dictionaries; the subscriptions to them
  // must not outlive them.
  std::vector<std::shared_ptr<void>> keepAlive_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace levels
