/*
 * Runs a level win through settlement and then through the rewarded bonus, checking the amounts
 * and the order of side effects. The doubles for lives, rewards and last-seen progress write to
 * one shared journal, as does a subscription to the progress event, so a single comparison proves
 * the order across all of them. Each row runs both steps, including one where saving fails.
 */
#include "meta/economy/level_win_settlement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/log.h"
#include "support/fixed_user_progression.h"

namespace meta {
namespace {

using Journal = std::vector<std::string>;
using Calmorren::Data::ActionResult;
using Calmorren::Data::ErrorCode;

// Starts with one locked life, as during a level, so that the unlock is visible as a change from 1
// to 0. Only UnlockLives writes to the journal.
class RecordingLives final : public IUserLivesService {
 public:
  explicit RecordingLives(Journal& journal) : journal_(journal) {}
  void Initialize() override {}
  [[nodiscard]] int CurrentLives() const override { return 5; }
  [[nodiscard]] int LockedLives() const override { return locked; }
  void SetLives(int) override {}
  void AddLives(int) override {}
  void LockLife() override { ++locked; }
  void UnlockLives() override {
    journal_.push_back("UnlockLives");
    locked = 0;
  }
  void RemoveLockedLives() override {}
  int locked = 1;

 private:
  Journal& journal_;
};

// Both amounts depend on the level, so coins read for the wrong level show.
class LevelCoins final : public IUserCoinsService {
 public:
  [[nodiscard]] int CurrentCoins() const override { return 0; }
  void SetCoins(int) override {}
  void AddCoins(int) override {}
  void RemoveCoins(int) override {}
  // Level 7 gives 70 for the win and 8 for the ad, whereas level 8 would give 80 and 9.
  [[nodiscard]] int GetCoinsForLevelWin(int levelNumber) const override { return 10 * levelNumber; }
  [[nodiscard]] int GetCoinsForRewardedAd(int levelNumber) const override { return levelNumber + 1; }
};

class RecordingRewards final : public IGlimoRewardsService {
 public:
  explicit RecordingRewards(Journal& journal) : journal_(journal) {}
  void GrantReward(const std::string& itemType, int quantity) override {
    journal_.push_back("GrantReward " + itemType + " " + std::to_string(quantity));
  }

 private:
  Journal& journal_;
};

// Keeps one record in memory. With `savesFail` a save returns a file system error and leaves the
// record alone, but the attempt is still journaled, because the entry is written before the
// outcome is chosen.
class RecordingLastSeen final : public Calmorren::Data::IMutableDataSource<app::LastSeenProgress> {
 public:
  RecordingLastSeen(Journal& journal, std::optional<app::LastSeenProgress> stored, bool savesFail)
      : journal_(journal), stored_(stored), savesFail_(savesFail) {}
  UpdatedEvent& Updated() override { return updated_; }
  ActionResult<app::LastSeenProgress> Load() override { return {stored_, ErrorCode::None}; }
  ActionResult<> Save(const std::optional<app::LastSeenProgress>& data) override {
    // A save without data is written as -1, which keeps it apart from a save of 0 coins.
    journal_.push_back("Save coinsFromLastWin " + std::to_string(data ? data->coinsFromLastWin : -1));
    if (savesFail_) return ActionResult<>(ErrorCode::FileSystemError);
    stored_ = data;
    return ActionResult<>(ErrorCode::None);
  }
  [[nodiscard]] const std::optional<app::LastSeenProgress>& Stored() const { return stored_; }

 private:
  Journal& journal_;
  std::optional<app::LastSeenProgress> stored_;
  bool savesFail_;
  UpdatedEvent updated_;
};

// `expectedStored` is the record after the win and before the bonus; empty means that saving fails
// and `stored` must remain as it was.
struct SettlementRow {
  const char* name;
  int levelNumber;
  bool replay;
  std::optional<app::LastSeenProgress> stored;
  bool savesFail;
  LevelWinCoins expectedCoins;
  int expectedRealProgress;
  std::optional<app::LastSeenProgress> expectedStored;
};

class LevelWinSettlementTest : public ::testing::TestWithParam<SettlementRow> {
 protected:
  LevelWinSettlementTest() {
    // The level is set before subscribing, so nothing this call might raise can land in the
    // journal.
    progression_->SetCurrentLevel(GetParam().levelNumber);
    increased_ =
        progression_->LevelProgressIncreased.Subscribe([this] { journal_.push_back("LevelProgressIncreased"); });
  }

  // Declared before the doubles because they keep a reference to it; members are destroyed in
  // reverse, so it also outlives them.
  Journal journal_;
  engine::LogCapture log_;
  std::shared_ptr<RecordingLives> lives_ = std::make_shared<RecordingLives>(journal_);
  std::shared_ptr<test_support::FixedUserProgression> progression_ =
      std::make_shared<test_support::FixedUserProgression>();
  std::shared_ptr<RecordingLastSeen> lastSeen_ =
      std::make_shared<RecordingLastSeen>(journal_, GetParam().stored, GetParam().savesFail);
  LevelWinSettlement settlement_{lives_, std::make_shared<LevelCoins>(), std::make_shared<RecordingRewards>(journal_),
                                 progression_, lastSeen_};
  // Declared last so that it is destroyed first, while the progression and the journal its
  // callback writes to still exist.
  engine::Subscription increased_;
};

TEST_P(LevelWinSettlementTest, SettlesTheWonLevelThenPaysTheBonusOnTopOfIt) {
  const SettlementRow& row = GetParam();
  const int realBefore = progression_->realLevel;
  const int finishedBefore = progression_->finishedLevels;

  const LevelWinCoins win = settlement_.SettleWin(row.replay);

  EXPECT_EQ(win, row.expectedCoins);
  EXPECT_EQ(lives_->locked, 0);
  // A replay counts as a finished level too; just the real level stays put, through an expected
  // progress of 0.
  EXPECT_EQ(progression_->finishedLevels, finishedBefore + 1);
  EXPECT_EQ(progression_->realLevel, realBefore + row.expectedRealProgress);
  const std::string forWin = std::to_string(row.expectedCoins.forWin);
  // Progress moves last, after the coins are granted and recorded. The order is the same when the
  // save fails, so a failed save must not hold back the player's progress.
  EXPECT_EQ(journal_, (Journal{"UnlockLives", "GrantReward coins " + forWin, "Save coinsFromLastWin " + forWin,
                               "LevelProgressIncreased"}));
  EXPECT_EQ(log_.Contains("Last seen progress not saved"), row.savesFail);

  journal_.clear();
  // The bonus belongs to the won level, not to the one progression moved on to.
  EXPECT_EQ(settlement_.PayRewardedBonus(win), row.expectedCoins.forRewardedAd);
  // The second save writes the sum of both amounts, not the bonus alone: 70 + 8 = 78 for level 7.
  // In the failing row it is 40 + 5 = 45 although the record still holds 5, so the sum has to come
  // from `win` and not from the stored record.
  const std::string both = std::to_string(row.expectedCoins.forWin + row.expectedCoins.forRewardedAd);
  EXPECT_EQ(journal_, (Journal{"GrantReward coins " + std::to_string(row.expectedCoins.forRewardedAd),
                               "Save coinsFromLastWin " + both}));
  if (row.expectedStored) {
    // The other field of the record must come through both saves unchanged.
    app::LastSeenProgress expected = *row.expectedStored;
    expected.coinsFromLastWin += row.expectedCoins.forRewardedAd;
    EXPECT_EQ(lastSeen_->Stored(), expected);
  } else {
    EXPECT_EQ(lastSeen_->Stored(), row.stored) << "a failed save leaves the record as it was";
  }
}

// The expected coins hold the level, the win amount and the ad amount, so level 7 reads {7, 70,
// 8}. In the replay row the coins are the same as for a first win. With nothing stored yet, the
// save starts from a record whose first field is 0.
INSTANTIATE_TEST_SUITE_P(
    Wins, LevelWinSettlementTest,
    ::testing::Values(
        SettlementRow{
            "ContentLevel", 7, false, app::LastSeenProgress{3, 0}, false, {7, 70, 8}, 1, app::LastSeenProgress{3, 70}},
        SettlementRow{"ReplayMovesNoRealProgress",
                      7,
                      true,
                      app::LastSeenProgress{3, 0},
                      false,
                      {7, 70, 8},
                      0,
                      app::LastSeenProgress{3, 70}},
        SettlementRow{"NothingStoredYet", 1, false, std::nullopt, false, {1, 10, 2}, 1, app::LastSeenProgress{0, 10}},
        SettlementRow{"FailedSaveIsLogged", 4, false, app::LastSeenProgress{2, 5}, true, {4, 40, 5}, 1, std::nullopt}),
    [](const ::testing::TestParamInfo<SettlementRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace meta
