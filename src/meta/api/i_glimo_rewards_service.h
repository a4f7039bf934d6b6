#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/api/glimo_reward_config.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace meta {

// A reward ready to show and grant; the icon is missing when none is known.
struct GlimoRewardItem {
  std::string RewardType;
  int Amount = 0;
  std::shared_ptr<engine::Sprite> Icon;
};

// Turns a reward type id and a quantity into a change of the player's
// state: "coins" through the coins service, the power-ups "extra_flask",
// "shuffle" and "undo" as inventory items, "lives" through the lives
// service; other types are logged and dropped.
class IGlimoRewardsService {
 public:
  virtual ~IGlimoRewardsService() = default;
  virtual void GrantReward(const std::string& itemType, int quantity) = 0;
  // A chest gives one item per entry of its content, in order (nested
  // chests are not expanded); any other entry gives one item for itself.
  // Services that only grant keep this default, which shows nothing.
  [[nodiscard]] virtual std::vector<GlimoRewardItem> GetRewardItemsFrom(const GlimoRewardConfig& /*config*/) {
    return {};
  }
};

}  // namespace meta
