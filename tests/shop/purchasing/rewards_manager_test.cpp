/*
 * Drives a rewards manager over a scripted consumer and checks three outcomes: which rewards it
 * announces, which ids it sends, and what it leaves in Rewards/RewardsData.json. The consumer
 * answers from a list, holds a request open, or completes its start-up answer when a test says so.
 * Stepping the frame loop lets the manager's pauses and retries run. Where a test builds a second
 * manager, that one starts from the file the first left on disk, which is how a restart is played
 * out.
 */
#include "shop/purchasing/rewards_manager.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/background_file_writer.h"
#include "purchasing_fixture.h"

namespace Calmorren::Purchasing::testing {
namespace {

shop::UserReward Reward(std::int64_t id, shop::UserRewardStatus status = shop::UserRewardStatus::Unconsumed) {
  return {id, {{"coins", 100}}, status};
}

class RewardsManagerTest : public PurchasingTest {
 protected:
  // Subscribes before the manager is handed out, so an announcement made by the test's first call
  // is recorded too. The subscription lives in the fixture: a second call replaces it, while the
  // announced list carries on until a test clears it.
  std::unique_ptr<RewardsManager> Make() {
    auto manager = std::make_unique<RewardsManager>(accessPoint, loggers);
    announced_ =
        manager->RewardReceived().Subscribe([this](const shop::UserReward& reward, const std::string& transactionId) {
          announced.emplace_back(reward.userRewardId, transactionId);
        });
    return manager;
  }
  nlohmann::json RewardsFile() const { return nlohmann::json::parse(ReadData("Rewards/RewardsData.json")); }

  std::vector<std::pair<std::int64_t, std::string>> announced;
  engine::Subscription announced_;
};

// The pause after the n-th failure in a row is min(10 n, 180) s of real
// time, and a success starts the count again.
TEST_F(RewardsManagerTest, FailedConsumesPauseTenSecondsMoreEachTimeUpToThreeMinutes) {
  // Nineteen refusals make twenty calls. The pauses are 10, 20, up to 180 s for the first
  // eighteen, then 180 s again for the nineteenth, 1890 s in all, so 2000 frames of one second
  // reach the call that succeeds.
  accessPoint->consumer->answers.assign(19, false);
  const auto manager = Make();
  manager->ConsumeReward(42);
  loop.StepFrames(2000, 1.0);
  const auto& times = accessPoint->consumer->callTimes;
  ASSERT_EQ(times.size(), 20u);
  // At n = 18 the formula first reaches 180. At n = 19 it would give 190, so the last gap is the
  // one that proves the cap.
  for (std::size_t n = 1; n < times.size(); ++n)
    EXPECT_NEAR(times[n] - times[n - 1], std::min(10.0 * static_cast<double>(n), 180.0), 1.0) << n;
  for (const auto& call : accessPoint->consumer->calls) EXPECT_EQ(call, std::vector<std::int64_t>{42});
  // After the success the id has left the queue, and the saved record still has its three keys,
  // each with an empty value.
  EXPECT_EQ(RewardsFile(), (nlohmann::json{{"reward_transactions", nlohmann::json::object()},
                                           {"pending_reward_id_queue", nlohmann::json::array()},
                                           {"checking_transactions", nlohmann::json::array()}}));

  // The reference to the call times still points at the same list, so entries 20 and 21 belong to
  // reward 43. A failure count carried over from reward 42 would make this gap 180 s instead of 10
  // s.
  accessPoint->consumer->answers.assign(1, false);
  manager->ConsumeReward(43);
  loop.StepFrames(30, 1.0);
  ASSERT_EQ(times.size(), 22u);
  EXPECT_NEAR(times[21] - times[20], 10.0, 1.0);
}

TEST_F(RewardsManagerTest, AnIdQueuedAgainWhileItsRequestRunsLeavesWithItAndStartsNoSecondRequest) {
  accessPoint->consumer->hold = true;
  const auto manager = Make();
  manager->ConsumeReward(7);
  manager->ConsumeReward(7);
  ASSERT_EQ(accessPoint->consumer->calls.size(), 1u);
  // The queue keeps duplicates: both entries are on disk while the one request is still open.
  EXPECT_EQ(RewardsFile()["pending_reward_id_queue"], (nlohmann::json{7, 7}));
  accessPoint->consumer->hold = false;
  accessPoint->consumer->held.TrySetResult(true);
  // 300 s is longer than the longest pause of 180 s, so a second request put off by the retry
  // delay would show up here.
  loop.StepFrames(300, 1.0);
  EXPECT_EQ(accessPoint->consumer->calls.size(), 1u);
  EXPECT_TRUE(RewardsFile()["pending_reward_id_queue"].empty());
}

// The server hears of a consumed reward only once its grant, saved before,
// is on disk: a kill in between must leave the reward unconsumed.
TEST_F(RewardsManagerTest, AConsumedRewardWaitsForItsGrantToBeWrittenBeforeItIsQueuedAndSent) {
  engine::BackgroundFileWriter saves;
  // Declared after the writer it refers to, so it is destroyed first.
  const engine::ScopedFileSaver inUse(saves);
  const auto manager = Make();
  saves.Save(DataFile("App/Inventory_main.json"), "granted", engine::Replaced::Dropped);
  manager->ConsumeReward(12);
  loop.StepFrames(3, 1.0 / 60.0);
  EXPECT_TRUE(accessPoint->consumer->calls.empty());
  EXPECT_TRUE(manager->Data()._pendingRewardIdQueue.empty()) << "a queued reward is not announced again";
  EXPECT_EQ(manager->AwaitingGrantSaves(), 1u);

  // Flush finishes the pending write, and a single frame is then enough for the manager to notice,
  // queue the id and send it.
  saves.Flush();
  loop.StepFrame(1.0 / 60.0);
  EXPECT_EQ(accessPoint->consumer->calls, (std::vector<std::vector<std::int64_t>>{{12}}));
  EXPECT_EQ(manager->AwaitingGrantSaves(), 0u);
}

TEST_F(RewardsManagerTest, AConsumedOrQueuedRewardIsNeitherAnnouncedNorSaved) {
  accessPoint->consumer->hold = true;
  const auto manager = Make();
  manager->AddReward(Reward(1, shop::UserRewardStatus::Consumed), "txn-1");
  EXPECT_FALSE(std::filesystem::exists(DataFile("Rewards/RewardsData.json")));
  // The held request keeps id 2 in the queue, which is the state the next AddReward has to
  // recognise.
  manager->ConsumeReward(2);
  const std::string saved = ReadData("Rewards/RewardsData.json");
  manager->AddReward(Reward(2), "txn-2");
  EXPECT_TRUE(announced.empty());
  EXPECT_EQ(ReadData("Rewards/RewardsData.json"), saved);

  // A reward without a transaction id is announced with an empty string.
  manager->AddReward(Reward(3), std::nullopt);
  EXPECT_EQ(announced, (std::vector<std::pair<std::int64_t, std::string>>{{3, ""}}));
}

// A reward announced but not consumed in one run is announced again at the
// next start-up, with the transaction id stored the first time.
TEST_F(RewardsManagerTest, TheInitAnswersUnconsumedRewardsAreAnnouncedWithTheirStoredTransactionIds) {
  // The temporary manager ends with this statement, so the next one can know txn-5 only from the
  // file. Its own announcement is cleared to leave just those of the second run.
  Make()->AddReward(Reward(5), "txn-5");
  announced.clear();
  const auto manager = Make();
  const auto started = manager->Initialize();
  EXPECT_TRUE(announced.empty());
  accessPoint->consumer->unconsumed.TrySetResult(std::vector<shop::UserReward>{Reward(5), Reward(6)});
  EXPECT_TRUE(started.IsCompleted());
  // Reward 6 was not seen in the earlier run, so there is no stored transaction id for it and the
  // text is empty.
  EXPECT_EQ(announced, (std::vector<std::pair<std::int64_t, std::string>>{{5, "txn-5"}, {6, ""}}));
  // Nothing is queued yet: the loop started and found nothing to send.
  EXPECT_TRUE(accessPoint->consumer->calls.empty());
}

TEST_F(RewardsManagerTest, WithoutUnconsumedRewardsAtStartUpTheQueueOnDiskIsNotSent) {
  accessPoint->consumer->hold = true;
  Make()->ConsumeReward(9);
  // Drops the first manager's request, so the later check counts calls made after the restart
  // alone.
  accessPoint->consumer->calls.clear();
  const auto manager = Make();
  const auto started = manager->Initialize();
  // An empty optional still completes the start-up, but id 9 is neither sent nor removed from the
  // file.
  accessPoint->consumer->unconsumed.TrySetResult(std::nullopt);
  loop.StepFrames(20, 1.0);
  EXPECT_TRUE(started.IsCompleted());
  EXPECT_TRUE(accessPoint->consumer->calls.empty());
  EXPECT_EQ(RewardsFile()["pending_reward_id_queue"], nlohmann::json{9});
}

// A damaged record is not silently replaced: the error is logged and the
// first save keeps the damaged file aside.
TEST_F(RewardsManagerTest, ADamagedRecordIsReportedAndKeptAsideWhenTheRecordIsNextSaved) {
  // The JSON breaks off after the id 4. A reader that kept what it had parsed so far would show a
  // queue of one entry, which the size check rules out.
  engine::WriteFileAtomically(DataFile("Rewards/RewardsData.json"), "{\"pending_reward_id_queue\": [4");
  accessPoint->consumer->hold = true;
  const auto manager = Make();
  EXPECT_NE(manager->Data()._pendingRewardIdQueue.size(), 1u);
  EXPECT_TRUE(log.Contains("could not be read"));
  manager->ConsumeReward(11);
  EXPECT_EQ(ReadData("Rewards/RewardsData.json.unreadable"), "{\"pending_reward_id_queue\": [4");
  EXPECT_EQ(RewardsFile()["pending_reward_id_queue"], nlohmann::json{11});
}

}  // namespace
}  // namespace Calmorren::Purchasing::testing
