#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace shop {

struct UserRewardContent {
  std::string itemType;
  std::int64_t quantity = 0;
};

// A reward the game server granted (after a verified purchase, or one not
// yet consumed at start-up).
struct UserReward {
  std::int64_t userRewardId = 0;
  std::vector<UserRewardContent> content;
};

}  // namespace shop
