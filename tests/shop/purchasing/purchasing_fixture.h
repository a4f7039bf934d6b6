/*
 * Supplies the shared base fixture for the purchasing tests and the live-ops doubles behind it.
 * PurchasingTest owns the loop, log and data folder, and hands out the doubles through a
 * FakeAccessPoint; a test scripts answers in their public fields and afterwards reads what they
 * recorded.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/completion_source.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/logger_factory.h"
#include "shop/purchasing/purchasing_access_point.h"

namespace Calmorren::Purchasing::testing {

// The consume endpoint as a script: each call answers the next scripted
// value (true once the script is used up), or waits while `hold` is set.
class ScriptedRewardsConsumer final : public LiveOps::IRewardsConsumer {
 public:
  explicit ScriptedRewardsConsumer(engine::PlayerLoop& loop) : loop_(loop) {}

  // The call and its time are recorded before the answer is chosen, so held calls are listed too.
  // While hold is set no scripted answer is used up: with answers {false}, a held call leaves the
  // false for the next call made after hold is cleared.
  engine::Task<bool> ConsumeRewards(std::vector<std::int64_t> userRewardIds) override {
    calls.push_back(std::move(userRewardIds));
    callTimes.push_back(loop_.time().unscaled_time());
    if (hold) {
      // Each held call replaces the source, so a test can complete only the latest one through
      // this field.
      held = engine::TaskCompletionSource<bool>();
      return held.GetTask();
    }
    if (answers.empty()) return engine::Task<bool>::FromResult(true);
    const bool answer = answers.front();
    answers.pop_front();
    return engine::Task<bool>::FromResult(answer);
  }
  engine::Task<std::optional<std::vector<shop::UserReward>>> LoadUnconsumedRewards() override {
    // Stays pending until the test completes the source; repeated calls share that one source.
    return unconsumed.GetTask();
  }

  std::deque<bool> answers;
  bool hold = false;
  engine::TaskCompletionSource<bool> held;
  engine::TaskCompletionSource<std::optional<std::vector<shop::UserReward>>> unconsumed;
  std::vector<std::vector<std::int64_t>> calls;
  // Runs parallel to calls: the same index in both describes the same call.
  std::vector<double> callTimes;

 private:
  engine::PlayerLoop& loop_;
};

// Restores answered at once with `restoreResult`.
class FakeNonConsumables final : public LiveOps::INonConsumables {
 public:
  engine::Task<std::optional<std::vector<std::string>>> LoadNonConsumables() override {
    // The optional holds an empty list, which is a different answer from an empty optional.
    return engine::Task<std::optional<std::vector<std::string>>>::FromResult(std::vector<std::string>{});
  }
  engine::Task<LiveOps::RestoreNonConsumablesActionResult> RestoreNonConsumables(std::string receipt) override {
    receipts.push_back(std::move(receipt));
    return engine::Task<LiveOps::RestoreNonConsumablesActionResult>::FromResult(restoreResult);
  }
  // Read at each restore, so a test may change it between calls.
  LiveOps::RestoreNonConsumablesActionResult restoreResult{true, LiveOps::ReceiptVerification{}, std::nullopt, false};
  std::vector<std::string> receipts;
};

class FakeAccessPoint final : public IPurchasingAccessPoint {
 public:
  [[nodiscard]] std::shared_ptr<LiveOps::IRewardsConsumer> RewardsConsumer() const override { return consumer; }
  [[nodiscard]] std::shared_ptr<LiveOps::IPurchaseVerifier> PurchaseVerifier() const override { return nullptr; }
  [[nodiscard]] std::shared_ptr<LiveOps::INonConsumables> NonConsumables() const override { return nonConsumables; }
  // Null until PurchasingTest's constructor sets it, because the consumer needs the fixture's
  // loop.
  std::shared_ptr<ScriptedRewardsConsumer> consumer;
  std::shared_ptr<FakeNonConsumables> nonConsumables = std::make_shared<FakeNonConsumables>();
};

// A fresh data folder, a loop stepped in controlled time, the log and an
// access point over scripted live-ops services.
class PurchasingTest : public ::testing::Test {
 protected:
  // The body runs once all members exist, so the loop is ready to be referenced.
  PurchasingTest() { accessPoint->consumer = std::make_shared<ScriptedRewardsConsumer>(loop); }

  [[nodiscard]] std::filesystem::path DataFile(const std::string& relative) const { return folder.path() / relative; }
  [[nodiscard]] std::string ReadData(const std::string& relative) const {
    return engine::ReadWholeFile(DataFile(relative));
  }

  engine::LogCapture log;
  // As a base-class member it exists before the members of a derived fixture, whose initialisers
  // can therefore call DataFile.
  engine::testing::ScopedDataFolder folder;
  engine::PlayerLoop loop;
  Logging::LoggerFactory loggers;
  std::shared_ptr<FakeAccessPoint> accessPoint = std::make_shared<FakeAccessPoint>();
};

}  // namespace Calmorren::Purchasing::testing
