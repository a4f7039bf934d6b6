#include "shop/purchasing/rewards_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/prefs/file_saver.h"
#include "shop/purchasing/purchasing_constants.h"

namespace Calmorren::Purchasing {

RewardsManager::RewardsManager(std::shared_ptr<IPurchasingAccessPoint> purchasingAccessPoint,
                               Logging::ILoggerFactory& loggerFactory)
    : purchasingAccessPoint_(std::move(purchasingAccessPoint)),
      storage_(loggerFactory),
      logger_(loggerFactory.GetLogger({"KVRSDK", PurchasingConstants::LogTag})),
      earlierChecks_(storage_.Data()._checkingTransactions) {}

RewardsManager::~RewardsManager() { disposed_.Cancel(); }

void RewardsManager::AddReward(const shop::UserReward& userReward, const std::optional<std::string>& transactionId) {
  if (userReward.status == shop::UserRewardStatus::Consumed) return;
  RewardsManagerData& data = storage_.Data();
  if (std::ranges::find(data._pendingRewardIdQueue, userReward.userRewardId) != data._pendingRewardIdQueue.end())
    return;
  data._rewardTransactions[userReward.userRewardId] = transactionId;
  if (transactionId) std::erase(data._checkingTransactions, *transactionId);
  storage_.Save();
  rewardReceived_.Raise(userReward, transactionId.value_or(""));
}

engine::Task<> RewardsManager::Initialize() {
  // Only the task is held: a wait for an init that never comes must not
  // keep the consumer alive.
  const auto unconsumed = purchasingAccessPoint_->RewardsConsumer()->LoadUnconsumedRewards();
  const auto rewards = co_await unconsumed;
  if (!rewards || rewards->empty()) co_return;
  const auto stored = [this](const shop::UserReward& reward) -> const std::optional<std::string>* {
    const auto& transactions = storage_.Data()._rewardTransactions;
    const auto found = transactions.find(reward.userRewardId);
    return found != transactions.end() && found->second ? &found->second : nullptr;
  };
  std::vector<shop::UserReward> unknown;
  for (const shop::UserReward& reward : *rewards) {
    if (const auto* transaction = stored(reward)) {
      AddReward(reward, *transaction);
    } else {
      unknown.push_back(reward);
    }
  }
  ConsumeLoop().Forget();
  if (unknown.empty()) co_return;
  // Likely the reward of a purchase whose check a kill cut short: its
  // redelivery names the transaction.
  const engine::CancellationToken disposed = disposed_.Token();
  try {
    co_await engine::WaitUntil([this] { return !EarlierCheckOpen(); }, disposed);
  } catch (const engine::OperationCanceledException&) {
    co_return;
  }
  for (const shop::UserReward& reward : unknown) {
    const auto* transaction = stored(reward);
    AddReward(reward, transaction ? *transaction : std::nullopt);
  }
}

void RewardsManager::CheckingTransaction(const std::string& transactionId) {
  auto& checking = storage_.Data()._checkingTransactions;
  if (std::ranges::find(checking, transactionId) != checking.end()) return;
  checking.push_back(transactionId);
  storage_.Save();
}

void RewardsManager::TransactionChecked(const std::string& transactionId) {
  if (std::erase(storage_.Data()._checkingTransactions, transactionId) > 0) storage_.Save();
}

bool RewardsManager::EarlierCheckOpen() {
  const auto& checking = storage_.Data()._checkingTransactions;
  return std::ranges::any_of(earlierChecks_, [&checking](const std::string& transactionId) {
    return std::ranges::find(checking, transactionId) != checking.end();
  });
}

void RewardsManager::ConsumeReward(std::int64_t userRewardId) { ConsumeRewards({userRewardId}); }

void RewardsManager::ConsumeRewards(const std::vector<std::int64_t>& userRewardIds) {
  QueueOnceGranted(userRewardIds, engine::Saver().Marked()).Forget();
}

engine::Task<> RewardsManager::QueueOnceGranted(std::vector<std::int64_t> userRewardIds,
                                                engine::FileSaver::Mark grants) {
  // A queued reward is neither announced again nor kept from the server, so
  // it is queued only once its grant, saved before, is on disk; a kill
  // before that leaves it unconsumed and announced again to a granter that
  // knows it granted it.
  const engine::CancellationToken disposed = disposed_.Token();
  awaitingGrantSaves_ += userRewardIds.size();
  try {
    co_await engine::WaitUntil([grants] { return engine::Saver().Written(grants); }, disposed);
  } catch (const engine::OperationCanceledException&) {
    co_return;
  }
  awaitingGrantSaves_ -= userRewardIds.size();
  auto& queue = storage_.Data()._pendingRewardIdQueue;
  queue.insert(queue.end(), userRewardIds.begin(), userRewardIds.end());
  storage_.Save();
  ConsumeLoop().Forget();
}

engine::Task<> RewardsManager::ConsumeLoop() {
  if (consumeLoopActive_) co_return;
  consumeLoopActive_ = true;
  // The loop may outlive neither the manager nor its wait: the token ends both.
  const engine::CancellationToken disposed = disposed_.Token();
  try {
    std::int64_t failures = 0;
    while (!storage_.Data()._pendingRewardIdQueue.empty()) {
      const std::vector<std::int64_t> sent = storage_.Data()._pendingRewardIdQueue;
      const engine::Task<bool> request = purchasingAccessPoint_->RewardsConsumer()->ConsumeRewards(sent);
      const bool accepted = co_await request;
      disposed.ThrowIfCancellationRequested();
      if (accepted) {
        failures = 0;
        RewardsManagerData& data = storage_.Data();
        // Every occurrence, also those queued again while the request ran.
        std::erase_if(data._pendingRewardIdQueue,
                      [&sent](std::int64_t id) { return std::ranges::find(sent, id) != sent.end(); });
        for (const std::int64_t id : sent) data._rewardTransactions.erase(id);
        storage_.Save();
        continue;
      }
      ++failures;
      const double pause =
          std::min(kConsumeCooldownStepSeconds * static_cast<double>(failures), kConsumeCooldownCapSeconds);
      co_await engine::Delay(pause, engine::DelayType::Unscaled, disposed);
    }
  } catch (const engine::OperationCanceledException&) {
    // Destroyed: the queue stays on disk for the next run.
    co_return;
  } catch (...) {
    consumeLoopActive_ = false;
    throw;
  }
  consumeLoopActive_ = false;
}

}  // namespace Calmorren::Purchasing
