#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace shop {

enum class UserRewardStatus : std::int32_t { None = 0, Unconsumed = 1, Consumed = 2 };

struct UserRewardContent {
  std::string itemType;
  std::int64_t quantity = 0;
  bool operator==(const UserRewardContent&) const = default;
};

// A reward the game server granted (after a verified purchase, or one not
// yet consumed at start-up).
struct UserReward {
  std::int64_t userRewardId = 0;
  std::vector<UserRewardContent> content;
  UserRewardStatus status = UserRewardStatus::None;
  bool operator==(const UserReward&) const = default;
};

}  // namespace shop
