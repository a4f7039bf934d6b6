#pragma once

#include <cstdint>
#include <memory>

#include "puzzle/model/model_dictionaries.h"

namespace puzzle {

// The level's bottles and each bottle's mechanic state, handed to the
// services as one. The dictionaries keep their own names and events; the
// questions several services ask of them are answered here, once.
class Board {
 public:
  Board(std::shared_ptr<BottleModelDictionary> bottles, std::shared_ptr<BottleNeedFillModelDictionary> needFill,
        std::shared_ptr<BottlePacketModelDictionary> packets, std::shared_ptr<BottleFrozenModelDictionary> frozen,
        std::shared_ptr<BottleAdsModelDictionary> ads);

  [[nodiscard]] const std::shared_ptr<BottleModelDictionary>& Bottles() const { return bottles_; }
  [[nodiscard]] const std::shared_ptr<BottleNeedFillModelDictionary>& NeedFill() const { return needFill_; }
  [[nodiscard]] const std::shared_ptr<BottlePacketModelDictionary>& Packets() const { return packets_; }
  [[nodiscard]] const std::shared_ptr<BottleFrozenModelDictionary>& Frozen() const { return frozen_; }
  [[nodiscard]] const std::shared_ptr<BottleAdsModelDictionary>& Ads() const { return ads_; }

  // A pour from `from` into `to` passes both pour rules and neither end's
  // chain blocks it (a blocked pop chain gives nothing, a blocked push chain
  // takes nothing: locked, frozen, packed, completed).
  [[nodiscard]] static bool IsPourable(const BottleModel& from, const BottleModel& to);
  // No two bottles of the board make a pourable pair.
  [[nodiscard]] static bool IsDeadEnd(const BottleModelDictionary& bottles);
  [[nodiscard]] bool IsDeadEnd() const { return IsDeadEnd(*bottles_); }

  // A mechanic holds the bottle: frozen, packed, need-fill or an ad bottle
  // still locked.
  [[nodiscard]] bool IsBlocked(std::int32_t bottleIndex) const;
  // A shuffle may take the bottle: not blocked, not empty, not one full
  // colour and not a single layer.
  [[nodiscard]] bool IsShuffleCandidate(const BottleModel& bottle) const;

 private:
  std::shared_ptr<BottleModelDictionary> bottles_;
  std::shared_ptr<BottleNeedFillModelDictionary> needFill_;
  std::shared_ptr<BottlePacketModelDictionary> packets_;
  std::shared_ptr<BottleFrozenModelDictionary> frozen_;
  std::shared_ptr<BottleAdsModelDictionary> ads_;
};

}  // namespace puzzle
