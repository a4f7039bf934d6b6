#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/event.h"
#include "shop/api/i_rewards_manager.h"

namespace test_support {

// Server rewards a test announces through `received`; what the code under
// test consumes is kept in order.
class RecordingRewardsManager final : public shop::IRewardsManager {
 public:
  engine::Event<const shop::UserReward&, const std::string&>& RewardReceived() override { return received; }
  void ConsumeReward(std::int64_t id) override { consumed.push_back(id); }
  void ConsumeRewards(const std::vector<std::int64_t>& ids) override {
    consumed.insert(consumed.end(), ids.begin(), ids.end());
  }
  engine::Event<const shop::UserReward&, const std::string&> received;
  std::vector<std::int64_t> consumed;
};

}  // namespace test_support
