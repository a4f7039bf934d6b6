#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/event.h"
#include "liveops/api/user_reward.h"

namespace shop {

// The server rewards of purchases. A reward is announced until it is
// consumed: the listener that grants it saves the grant and consumes it in
// the same frame; the server hears of it only once what was saved before is
// on disk, so a grant cannot be lost after the server counted it.
class IRewardsManager {
 public:
  virtual ~IRewardsManager() = default;
  // Once per new server reward, with its store transaction id (empty when
  // none is known).
  virtual engine::Event<const UserReward&, const std::string&>& RewardReceived() = 0;
  // Queues the reward as consumed (the queue is kept on disk) and reports
  // consumed rewards to the server until it accepts them.
  virtual void ConsumeReward(std::int64_t userRewardId) = 0;
  // The same for several rewards at once.
  virtual void ConsumeRewards(const std::vector<std::int64_t>& userRewardIds) = 0;
};

}  // namespace shop
