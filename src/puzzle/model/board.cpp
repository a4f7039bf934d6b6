/*
 * Answers questions about pours and shuffles by combining the bottles' own state with the mechanic
 * dictionaries, without changing either.
 */
#include "puzzle/model/board.h"

#include <utility>

#include "puzzle/model/move_color_bottles_rules.h"

namespace puzzle {

Board::Board(std::shared_ptr<BottleModelDictionary> bottles, std::shared_ptr<BottleNeedFillModelDictionary> needFill,
             std::shared_ptr<BottlePacketModelDictionary> packets, std::shared_ptr<BottleFrozenModelDictionary> frozen,
             std::shared_ptr<BottleAdsModelDictionary> ads)
    : bottles_(std::move(bottles)),
      needFill_(std::move(needFill)),
      packets_(std::move(packets)),
      frozen_(std::move(frozen)),
      ads_(std::move(ads)) {}

bool Board::IsPourable(const BottleModel& from, const BottleModel& to) {
  return &from != &to && !from.BlockerForPop().IsBlocked() && !to.BlockerForPush().IsBlocked() &&
         MoveColorBottlesEnoughSpaceRule::IsValid(from, to) && MoveColorBottlesEqualsTopColorRule::IsValid(from, to);
}

// Tries every ordered pair, since a pour may work in one direction only; a board with no bottles
// counts as a dead end.
bool Board::IsDeadEnd(const BottleModelDictionary& bottles) {
  for (const auto& [fromIndex, from] : bottles)
    for (const auto& [toIndex, to] : bottles)
      if (IsPourable(*from, *to)) return false;
  return true;
}

bool Board::IsBlocked(std::int32_t bottleIndex) const {
  // In these three dictionaries mere presence blocks, so an entry must be removed to free its
  // bottle. An ad entry may stay, as it stops blocking once unlocked.
  if (frozen_->ContainsKey(bottleIndex) || packets_->ContainsKey(bottleIndex) || needFill_->ContainsKey(bottleIndex))
    return true;
  const auto ad = ads_->TryGetValue(bottleIndex);
  return ad && !ad->IsUnlocked();
}

bool Board::IsShuffleCandidate(const BottleModel& bottle) const {
  // One tap must never both shuffle and start a video, hence the ad lock.
  if (IsBlocked(bottle.BottleIndex())) return false;
  // The second test ignores fullness, so two visible layers of one colour in a bottle of four are
  // refused too.
  if (bottle.IsEmpty() || bottle.IsFullAndAllSingleColor()) return false;
  return bottle.Amount() != 1;
}

}  // namespace puzzle
