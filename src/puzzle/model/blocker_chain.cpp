/*
 * Keeps a list of blocker tokens without duplicates and raises its events only when the list
 * leaves or returns to the empty state.
 */
#include "puzzle/model/blocker_chain.h"

#include <algorithm>

#include <fmt/format.h>

namespace puzzle {

// Blocked is raised before the token is stored, so its listeners still read IsBlocked() as false;
// Unblocked comes after the erase, when the chain already reads as free.
void BlockerChain::BlockBy(const BlockerToken& blocker) {
  if (!blockers_) blockers_.emplace();
  if (blockers_->empty()) Blocked.Raise();
  if (!Contains(blocker)) blockers_->push_back(blocker);
}

void BlockerChain::UnblockBy(const BlockerToken& blocker) {
  if (!blockers_) return;
  const auto it = std::find(blockers_->begin(), blockers_->end(), blocker);
  if (it == blockers_->end()) return;
  blockers_->erase(it);
  if (blockers_->empty()) Unblocked.Raise();
}

bool BlockerChain::Contains(const BlockerToken& blocker) const {
  return blockers_ && std::find(blockers_->begin(), blockers_->end(), blocker) != blockers_->end();
}

std::string BlockerChain::ToString() const {
  if (!IsBlocked()) return "No blockers";
  std::string text;
  int k = 0;
  for (const auto& token : *blockers_) {
    if (!text.empty()) text += '\n';
    text += fmt::format("Blocked by:\n{0} : {1}", k++, token.ToString());
  }
  return text;
}

}  // namespace puzzle
