#pragma once

#include <string>

namespace meta {

// Turns a reward type id and a quantity into a change of the player's state:
// "coins" through the coins service, the power-ups "extra_flask", "shuffle"
// and "undo" as inventory items; other types are logged and dropped.
class IGlimoRewardsService {
 public:
  virtual ~IGlimoRewardsService() = default;
  virtual void GrantReward(const std::string& itemType, int quantity) = 0;
};

}  // namespace meta
