/*
 * Exercises the spend counters, the ad lock and the notifying dictionary by subscribing to their
 * signals and comparing what was raised with what was expected. Listeners are attached before the
 * first operation, so the recorded lists hold the complete sequence of signals. The counter table
 * runs one list of spends through a packet and a frozen model side by side, because both count
 * down from the same start but report it differently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/model/bottle_ads_model.h"
#include "puzzle/model/bottle_frozen_model.h"
#include "puzzle/model/bottle_packet_model.h"
#include "puzzle/model/model_dictionaries.h"

namespace puzzle {
namespace {

// One row feeds the same spends to both models. The report lists can be shorter than spends, since
// an ignored amount raises nothing, while packet_results has one entry per spend.
struct SpendCase {
  std::string name;
  int start;
  std::vector<int> spends;
  std::vector<int> packet_reports;  // remaining
  std::vector<bool> packet_results;
  std::vector<int> frozen_reports;  // spent
  int completions;
};

// The amount is clipped to what is left: from 2, a spend of 5 makes the packet report 0 remaining
// and the frozen model report 2 spent, not 5. Spends of 0 and -3 return false and raise no report,
// so the following 1 is the first to count and leaves 1.
TEST(MechanicCounters, SpendTable) {
  const std::vector<SpendCase> cases{
      {"ThreeByOne", 3, {1, 1, 1}, {2, 1, 0}, {false, false, true}, {1, 1, 1}, 1},
      {"OverspendStopsAtZero", 2, {5}, {0}, {true}, {2}, 1},
      {"AmountsBelowOneIgnored", 2, {0, -3, 1}, {1}, {false, false, false}, {1}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BottlePacketModel packet(4, c.start);
    BottleFrozenModel frozen(5, 2, c.start);
    std::vector<int> packet_reports;
    std::vector<int> frozen_reports;
    int packet_completions = 0;
    int frozen_completions = 0;
    packet.OnSpended.Listen([&](BottlePacketModel&, int remaining) { packet_reports.push_back(remaining); });
    packet.OnCompleted.Listen([&](BottlePacketModel&) { ++packet_completions; });
    frozen.OnSpended.Listen([&](BottleFrozenModel& model, int spent) {
      frozen_reports.push_back(spent);
      // Checked inside the listener, so the count must already be clipped at the moment the report
      // is raised, not just after Spend returns.
      EXPECT_GE(model.AmountToUnlock(), 0);
    });
    frozen.OnCompleted.Listen([&](BottleFrozenModel&) { ++frozen_completions; });
    std::vector<bool> results;
    for (int amount : c.spends) {
      results.push_back(packet.UnlockBySpend(amount));
      frozen.Spend(amount);
    }
    EXPECT_EQ(packet_reports, c.packet_reports);
    EXPECT_EQ(results, c.packet_results);
    EXPECT_EQ(frozen_reports, c.frozen_reports);
    EXPECT_EQ(packet_completions, c.completions);
    EXPECT_EQ(frozen_completions, c.completions);
    EXPECT_GE(packet.AmountToUnlock(), 0);
  }
}

// A counter reaching zero before any view has subscribed still completes.
TEST(MechanicCounters, CompleteWithoutSpendSubscriber) {
  BottlePacketModel packet(0, 1);
  BottleFrozenModel frozen(1, 3, 1);
  int completions = 0;
  packet.OnCompleted.Listen([&](BottlePacketModel&) { ++completions; });
  frozen.OnCompleted.Listen([&](BottleFrozenModel&) { ++completions; });
  EXPECT_TRUE(packet.UnlockBySpend(1));
  frozen.Spend(1);
  EXPECT_TRUE(packet.IsComplete());
  EXPECT_TRUE(frozen.IsComplete());
  EXPECT_EQ(completions, 2);
}

// The second Unlock raises nothing, and TryUnlock after unlocking returns false without raising
// OnTryUnlock, so both counters stay at 1.
TEST(BottleAdsModel, TryUnlockAsksOnlyWhileLockedAndUnlockIsOnce) {
  BottleAdsModel ads(3);
  int tries = 0;
  int unlocks = 0;
  ads.OnTryUnlock.Listen([&](BottleAdsModel&) { ++tries; });
  ads.OnUnlocked.Listen([&](BottleAdsModel&) { ++unlocks; });
  EXPECT_TRUE(ads.TryUnlock());
  ads.Unlock();
  ads.Unlock();
  EXPECT_FALSE(ads.TryUnlock());
  EXPECT_TRUE(ads.IsUnlocked());
  EXPECT_EQ(tries, 1);
  EXPECT_EQ(unlocks, 1);
}

// Smallest value type the dictionary can dispose. It counts into an int owned by the test, which
// must outlive it.
struct Disposable {
  explicit Disposable(int* counter) : counter_(counter) {}
  void Dispose() { ++*counter_; }
  int* counter_;
};

TEST(ReactiveDictionary, NotifyingOperationsRaiseOnlyOnChange) {
  BottleNeedFillModelDictionary dictionary;
  std::vector<std::string> events;
  dictionary.OnAdded.Listen([&](const int& key, const auto& value) {
    events.push_back("added " + std::to_string(key) + ":" + std::to_string(value->BottleIndex()));
  });
  dictionary.OnRemoved.Listen([&](const int& key, const auto& value) {
    events.push_back("removed " + std::to_string(key) + ":" + std::to_string(value->BottleIndex()));
  });
  EXPECT_TRUE(dictionary.AddWithNotification(1, std::make_shared<BottleNeedFillModel>(10)));
  // A duplicate key is refused: the value with index 10 stays and no event is raised for 11.
  EXPECT_FALSE(dictionary.AddWithNotification(1, std::make_shared<BottleNeedFillModel>(11)));
  EXPECT_EQ(dictionary.TryGetValue(1)->BottleIndex(), 10);
  // Plain Add stores the entry silently, which is why key 2 is absent from the expected events.
  EXPECT_TRUE(dictionary.Add(2, std::make_shared<BottleNeedFillModel>(20)));
  EXPECT_FALSE(dictionary.RemoveWithNotification(3));
  EXPECT_TRUE(dictionary.RemoveWithNotification(1));
  EXPECT_FALSE(dictionary.ContainsKey(1));
  EXPECT_EQ(events, (std::vector<std::string>{"added 1:10", "removed 1:10"}));
}

// Dispose reaches both values but does not empty the dictionary, so Count is still 2 afterwards.
TEST(ReactiveDictionary, DisposeDisposesValuesAndKeepsEntries) {
  int disposed = 0;
  ReactiveDictionary<int, Disposable> dictionary;
  dictionary.Add(0, std::make_shared<Disposable>(&disposed));
  dictionary.Add(1, std::make_shared<Disposable>(&disposed));
  dictionary.Dispose();
  EXPECT_EQ(disposed, 2);
  EXPECT_EQ(dictionary.Count(), 2u);
}

}  // namespace
}  // namespace puzzle
