#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "liveops/api/intent_verification_result.h"
#include "liveops/api/user_reward.h"

// The live-ops side of purchasing: the server's checks of intents and
// receipts, reward consumption and non-consumables. Failed requests are
// results, never exceptions; an exception of the connection itself passes
// to the caller.
namespace Calmorren::LiveOps {

// The 2xx answer of a receipt check or a restore.
struct ReceiptVerification {
  bool Sandbox = false;
  std::vector<shop::UserReward> Rewards;
};
// The 4xx error body of a receipt check or a restore.
struct ReceiptVerificationError {
  std::string Message;
  std::int64_t Code = 0;
};
// Successful once the server accepted the receipt (with its answer, none
// when that did not read). Otherwise Refused when the server refused it
// for good (a 4xx with an error body that is not a timeout or a throttle),
// else the check was given up (the application exits); both carry the last
// error body the server sent.
struct ReceiptVerificationActionResult {
  bool Successful = false;
  std::optional<ReceiptVerification> Verification;
  std::optional<ReceiptVerificationError> Error;
  bool Refused = false;
};
using RestoreNonConsumablesActionResult = ReceiptVerificationActionResult;

class IPurchaseVerifier {
 public:
  virtual ~IPurchaseVerifier() = default;
  // One attempt: Success on 2xx, the server's code on a 4xx error body,
  // None otherwise.
  virtual engine::Task<IntentVerificationResult> VerifyIntent(std::string intentJwt,
                                                              std::optional<std::string> configRef) = 0;
  // One attempt; a failure is only logged.
  virtual engine::Task<> RevokeStoreProduct(std::string storeProductId) = 0;
  // Retried min(n, 10) s after the n-th failure until a 2xx or the
  // application exits. A call while a check runs waits for it, then runs
  // its own: checks never overlap and none is refused.
  virtual engine::Task<ReceiptVerificationActionResult> VerifyReceipt(std::string receipt) = 0;
  // Queues the "catalog_product_claim" trigger and returns at once.
  virtual void ClaimProduct(std::uint32_t catalogProductId) = 0;
};

class IRewardsConsumer {
 public:
  virtual ~IRewardsConsumer() = default;
  // One attempt; true when the server answered 2xx.
  virtual engine::Task<bool> ConsumeRewards(std::vector<std::int64_t> userRewardIds) = 0;
  // The first init answer's unconsumed rewards (none when it had none);
  // waits for that answer, the same value for every caller.
  virtual engine::Task<std::optional<std::vector<shop::UserReward>>> LoadUnconsumedRewards() = 0;
};

class INonConsumables {
 public:
  virtual ~INonConsumables() = default;
  // The first init answer's owned store ids, as LoadUnconsumedRewards.
  virtual engine::Task<std::optional<std::vector<std::string>>> LoadNonConsumables() = 0;
  // Retried and queued as IPurchaseVerifier::VerifyReceipt.
  virtual engine::Task<RestoreNonConsumablesActionResult> RestoreNonConsumables(std::string receipt) = 0;
};

class IPurchasingCommunicationModule {
 public:
  virtual ~IPurchasingCommunicationModule() = default;
  [[nodiscard]] virtual std::shared_ptr<IRewardsConsumer> RewardsConsumer() const = 0;
  [[nodiscard]] virtual std::shared_ptr<IPurchaseVerifier> PurchaseVerifier() const = 0;
  [[nodiscard]] virtual std::shared_ptr<INonConsumables> NonConsumables() const = 0;
};

}  // namespace Calmorren::LiveOps
