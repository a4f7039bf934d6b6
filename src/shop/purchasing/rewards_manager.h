#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/prefs/file_saver.h"
#include "engine/runtime/cancellation.h"
#include "foundation/logger_factory.h"
#include "shop/api/i_rewards_manager.h"
#include "shop/purchasing/purchasing_access_point.h"
#include "shop/purchasing/rewards_manager_storage.h"

namespace Calmorren::Purchasing {

// Announces each server reward that is neither consumed nor queued for
// consumption, remembering its store transaction id, and reports queued
// rewards to the server as consumed: one request with the whole queue at a
// time, paused min(10 n, 180) s of real time after the n-th failure in a
// row, never giving up while it lives (destruction ends the loop). A
// consumed reward joins the queue once every save made before it (its
// grant) is on disk. Every change is saved at once (RewardsManagerStorage);
// the queue survives restarts and is sent again once a loop starts. Main
// thread only.
class RewardsManager final : public shop::IRewardsManager {
 public:
  static constexpr double kConsumeCooldownStepSeconds = 10.0;
  static constexpr double kConsumeCooldownCapSeconds = 180.0;

  RewardsManager(std::shared_ptr<IPurchasingAccessPoint> purchasingAccessPoint, Logging::ILoggerFactory& loggerFactory);
  ~RewardsManager() override;
  RewardsManager(const RewardsManager&) = delete;
  RewardsManager& operator=(const RewardsManager&) = delete;

  engine::Event<const shop::UserReward&, const std::string&>& RewardReceived() override { return rewardReceived_; }
  void ConsumeReward(std::int64_t userRewardId) override;
  void ConsumeRewards(const std::vector<std::int64_t>& userRewardIds) override;

  // Announces the first init answer's unconsumed rewards (with their stored
  // transaction ids) and starts the consume loop; nothing when there are none.
  // A reward with no stored transaction waits while a check an earlier run
  // started is still open: the store delivers that purchase again, and its
  // check announces the reward with the transaction.
  engine::Task<> Initialize();
  // The server's check of a delivered purchase starts (saved at once).
  void CheckingTransaction(const std::string& transactionId);
  // It ended, with its rewards added or refused; saved with the last change.
  void TransactionChecked(const std::string& transactionId);
  // After a verified or restored purchase; ends the transaction's check.
  void AddReward(const shop::UserReward& userReward, const std::optional<std::string>& transactionId);

  [[nodiscard]] const RewardsManagerData& Data() { return storage_.Data(); }
  // Consumed rewards not yet queued: their grants are still being written.
  [[nodiscard]] std::size_t AwaitingGrantSaves() const { return awaitingGrantSaves_; }

 private:
  engine::Task<> QueueOnceGranted(std::vector<std::int64_t> userRewardIds, engine::FileSaver::Mark grants);
  engine::Task<> ConsumeLoop();
  [[nodiscard]] bool EarlierCheckOpen();

  std::shared_ptr<IPurchasingAccessPoint> purchasingAccessPoint_;
  RewardsManagerStorage storage_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  engine::Event<const shop::UserReward&, const std::string&> rewardReceived_;
  engine::CancellationTokenSource disposed_;
  bool consumeLoopActive_ = false;
  std::size_t awaitingGrantSaves_ = 0;
  // The checks open when the record was read: earlier runs'.
  std::vector<std::string> earlierChecks_;
};

}  // namespace Calmorren::Purchasing
