#pragma once

#include <string>

#include "puzzle/model/blocker_chain.h"
#include "puzzle/model/bottle_model.h"

namespace puzzle {

// A mechanic keeps a bottle out of play by holding the same token on its pop
// chain and then its push chain, and gives it back by removing it from both.
inline void BlockBottle(BottleModel& bottle, const BlockerToken& token) {
  bottle.BlockerForPop().BlockBy(token);
  bottle.BlockerForPush().BlockBy(token);
}
inline void UnblockBottle(BottleModel& bottle, const BlockerToken& token) {
  bottle.BlockerForPop().UnblockBy(token);
  bottle.BlockerForPush().UnblockBy(token);
}
// The token of a mechanic's model or presenter.
inline BlockerToken OwnerToken(const void* owner, std::string label) {
  return BlockerToken::Owner(owner, std::move(label));
}

}  // namespace puzzle
