/*
 * Runs the sequential-offer distributor and its two position trackers over real files, and checks
 * which position ends up in a campaigns reply. A test may write an older-format file, then calls
 * Build, then passes replies through Stamp. The stamped position is the client's own, kept by
 * instance id and advanced by purchases; the older file, keyed by creative id, serves as the
 * source for migration. Both trackers share one hand-moved clock, which decides when an entry has
 * expired.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "liveops/sequential/current_position_response_distributor.h"

namespace Calmorren::LiveOps {
namespace {

class ManualTime final : public ITime {
 public:
  [[nodiscard]] DateTime GetNowDataTime() const override { return now; }
  // A fixed start, so the legacy entries' ends lie before or after it on whatever day the tests
  // run.
  DateTime now{2026, 6, 1, 12, 0, 0, DateTimeKind::Utc};
};

Json Group(std::uint32_t serverPosition) {
  return {{"type", "offer_container_group"},
          {"internal_name", "offers"},
          {"value", {{"current_position", serverPosition}, {"products", Json::array()}}}};
}

Json Creative(std::int32_t id, const std::string& instanceId, std::vector<Json> layout) {
  return {{"id", id}, {"instance_id", instanceId}, {"internal_name", "sequence"}, {"layout", std::move(layout)}};
}

// The distributor as the live-ops installers build it, over the real files
// of a fresh data folder.
class SequentialPositionsTest : public ::testing::Test {
 protected:
  SequentialPositionsTest() { Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Info); }
  std::filesystem::path V1File() const {
    return folder_.path() / "LiveOps" / "SequentialOffersCurrentPositionsData.json";
  }
  std::filesystem::path V2File() const {
    return folder_.path() / "LiveOps" / "SequentialOffersCurrentPositionsDataV2.json";
  }
  void WriteV1(const Json& json) const {
    std::filesystem::create_directories(V1File().parent_path());
    engine::WriteFileAtomically(V1File(), json.dump());
  }
  Json ReadFile(const std::filesystem::path& path) const { return Json::parse(engine::ReadWholeFile(path)); }

  // Wires both trackers to the same clock and the migration to both trackers. Tests that need an
  // older file write it before calling this, so it is on disk before a tracker exists.
  void Build() {
    auto& loggers = Logging::LoggerFactory::Default();
    tracker_ = std::make_shared<SequentialOffersCurrentPositionsTrackerV2>(
        std::make_shared<FileDataCache<SequentialOffersCurrentPositionsDataV2>>(
            loggers, SequentialOffersCurrentPositionsTrackerV2::kSequentialOffersCurrentPositionsDataV2FilePath),
        loggers, time_);
    const auto v1 = std::make_shared<SequentialOffersCurrentPositionsTrackerV1>(
        std::make_shared<FileDataCache<SequentialOffersCurrentPositionsDataV1>>(
            loggers, SequentialOffersCurrentPositionsTrackerV1::kSequentialOffersCurrentPositionsDataFilePath),
        loggers, time_);
    distributor_ = std::make_shared<SequentialOfferCurrentPositionResponseDistributor>(
        tracker_, std::make_shared<SequentialOffersCurrentPositionsMigration>(tracker_, v1), loggers);
  }
  // The reply as the distributors after this one see it.
  LiveOpsCampaignsResponse Stamp(LiveOpsCampaignsResponse response) {
    // Complete writes the positions into this by-value copy, which is then returned; the caller's
    // response stays as it was.
    distributor_->Complete(response);
    return response;
  }
  static std::uint32_t PositionIn(const Json& creative, std::size_t entry = 0) {
    return creative.at("layout").at(entry).at("value").at("current_position").get<std::uint32_t>();
  }

  // Declared before the trackers and the distributor, so it is destroyed after them and the folder
  // outlives the objects that use its files.
  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  std::shared_ptr<ManualTime> time_ = std::make_shared<ManualTime>();
  std::shared_ptr<SequentialOffersCurrentPositionsTrackerV2> tracker_;
  std::shared_ptr<SequentialOfferCurrentPositionResponseDistributor> distributor_;
};

// The server's 5 and 2 are both replaced by 0, since the client has no record of sequence-8.
// Stamping alone writes no file here; the first purchase does. After two purchases the server's 0
// doesn't set the position back, and the reply gets 2.
TEST_F(SequentialPositionsTest, ANewInstanceIsStampedZeroWhateverTheServerSentAndIsWrittenAtItsFirstPurchase) {
  Build();
  const auto stamped = Stamp({std::vector<Json>{Creative(8, "sequence-8", {Group(5), Group(2)})}, std::nullopt});
  EXPECT_EQ(PositionIn(stamped.CreativeModels->at(0), 0), 0u);
  EXPECT_EQ(PositionIn(stamped.CreativeModels->at(0), 1), 0u);
  EXPECT_FALSE(std::filesystem::exists(V2File()));

  // Purchases save at once; the next reply carries the advanced position.
  tracker_->IncrementPosition("sequence-8");
  ASSERT_TRUE(std::filesystem::exists(V2File()));
  EXPECT_EQ(ReadFile(V2File()).at("currentPositions"), Json({{"sequence-8", 1}}));
  tracker_->IncrementPosition("sequence-8");
  const auto again = Stamp({std::vector<Json>{Creative(8, "sequence-8", {Group(0)})}, std::nullopt});
  EXPECT_EQ(PositionIn(again.CreativeModels->at(0)), 2u);
}

// Three legacy entries take three routes. Entry 8 has no end and moves its 4 to sequence-8. Entry
// 10 ended before the clock's now, so sequence-10 starts at 0 instead of 3. Entry 9 is still
// valid, but the reply has no creative with that id, so it stays in the older file.
TEST_F(SequentialPositionsTest, AValidLegacyPositionMovesToTheInstanceAndLeavesTheOlderFile) {
  const Json legacy = {{"currentPositionDatas",
                        {{"8", {{"currentPosition", 4}, {"validTo", nullptr}}},
                         {"9", {{"currentPosition", 7}, {"validTo", "2026-06-02T00:00:00Z"}}},
                         {"10", {{"currentPosition", 3}, {"validTo", "2026-05-01T00:00:00Z"}}}}}};
  WriteV1(legacy);
  Build();
  const auto stamped = Stamp(
      {std::vector<Json>{Creative(8, "sequence-8", {Group(0), Group(0)}), Creative(10, "sequence-10", {Group(9)})},
       std::nullopt});
  // Both groups of the creative share the migrated position.
  EXPECT_EQ(PositionIn(stamped.CreativeModels->at(0), 0), 4u);
  EXPECT_EQ(PositionIn(stamped.CreativeModels->at(0), 1), 4u);
  // Logged although the position was migrated: once the 4 has moved, the older file has no entry 8
  // left for a further look-up.
  EXPECT_TRUE(log_.Contains("SequentialOffersCurrentPositionsData for creative id 8 not found."));
  // The expired entry is dropped and the instance starts afresh.
  EXPECT_EQ(PositionIn(stamped.CreativeModels->at(1)), 0u);
  EXPECT_TRUE(log_.Contains("SequentialOffersCurrentPositionsData for creative id 10 is expired."));

  EXPECT_EQ(ReadFile(V2File()).at("currentPositions"), Json({{"sequence-10", 0}, {"sequence-8", 4}}));
  EXPECT_EQ(ReadFile(V1File()).at("currentPositionDatas"),
            Json({{"9", {{"currentPosition", 7}, {"validTo", "2026-06-02T00:00:00Z"}}}}));
}

// The newer file's 1 wins over the legacy 4, and the legacy entry is deleted all the same, so it
// can't be migrated later.
TEST_F(SequentialPositionsTest, ALegacyPositionForAnInstanceTheNewFileKnowsIsDiscarded) {
  WriteV1({{"currentPositionDatas", {{"8", {{"currentPosition", 4}, {"validTo", nullptr}}}}}});
  Build();
  tracker_->GetOrCreatePosition("sequence-8");
  tracker_->IncrementPosition("sequence-8");
  const auto stamped = Stamp({std::vector<Json>{Creative(8, "sequence-8", {Group(0)})}, std::nullopt});
  EXPECT_EQ(PositionIn(stamped.CreativeModels->at(0)), 1u);
  EXPECT_EQ(ReadFile(V1File()).at("currentPositionDatas"), Json::object());
}

TEST_F(SequentialPositionsTest, ALastingCreativeStampsItsPartsWithTheLastingInstancesPosition) {
  Build();
  tracker_->GetOrCreatePosition("weekend-31");
  tracker_->IncrementPosition("weekend-31");
  // The parts carry an id of 0 and an empty instance id, so the position has to come from the
  // enclosing weekend-31. The icon has no groups and so nothing to stamp.
  const Json lasting = {{"id", 31},
                        {"instance_id", "weekend-31"},
                        {"creative", Creative(0, "", {Group(0)})},
                        {"icon", Creative(0, "", {})},
                        {"shop_creative", Creative(0, "", {Group(6)})}};
  const auto stamped = Stamp({std::nullopt, std::vector<Json>{lasting}});
  EXPECT_EQ(PositionIn(stamped.LastingCreativeModels->at(0).at("creative")), 1u);
  EXPECT_EQ(PositionIn(stamped.LastingCreativeModels->at(0).at("shop_creative")), 1u);
}

TEST_F(SequentialPositionsTest, InstancesTheServerStoppedSendingAreDroppedOnceTheirValidityEnds) {
  Build();
  Stamp({std::vector<Json>{Creative(8, "old-8", {Group(0)}), Creative(9, "kept-9", {Group(0)})}, std::nullopt});
  tracker_->IncrementPosition("old-8");

  // Half a retention on, old-8 is still kept though the reply leaves it out. The next step brings
  // the clock to one and a half retentions, past its end. kept-9 is in all three replies and
  // stays.
  time_->now = time_->now + SequentialOffersCurrentPositionsTrackerV2::kRetention / 2;
  Stamp({std::vector<Json>{Creative(9, "kept-9", {Group(0)})}, std::nullopt});
  EXPECT_TRUE(tracker_->Data().currentPositions->contains("old-8"));  // still within its validity

  time_->now = time_->now + SequentialOffersCurrentPositionsTrackerV2::kRetention;
  Stamp({std::vector<Json>{Creative(9, "kept-9", {Group(0)})}, std::nullopt});
  EXPECT_EQ(ReadFile(V2File()).at("currentPositions"), Json({{"kept-9", 0}}));
}

TEST_F(SequentialPositionsTest, ALastingEndOutsideItsRangeCountsAsNone) {
  Build();
  // The end is widened to 64 bits before the shift, because shifting a 32-bit int by 40 is
  // undefined. Such a value must not stop the stamping: the part still gets its 0.
  const Json lasting = {{"id", 31},
                        {"instance_id", "weekend-31"},
                        {"valid_to", std::uint64_t{1} << 40},  // past the year 9999
                        {"creative", Creative(0, "", {Group(0)})},
                        {"icon", Creative(0, "", {})}};
  const auto stamped = Stamp({std::nullopt, std::vector<Json>{lasting}});
  EXPECT_EQ(PositionIn(stamped.LastingCreativeModels->at(0).at("creative")), 0u);
}

TEST_F(SequentialPositionsTest, AReplyRunThroughTheCampaignListReachesTheLaterEntriesStamped) {
  Build();
  class Seen final : public IResponseDistributor<LiveOpsCampaignsResponse> {
   public:
    void Distribute(const LiveOpsCampaignsResponse& response) override {
      position = PositionIn(response.CreativeModels->at(0));
    }
    // Neither the server's 7 nor the stamped 0, so a Distribute that never ran would show.
    std::uint32_t position = 99;
  };
  const auto seen = std::make_shared<Seen>();
  // The stamping distributor stands first, so that seen gets the reply with 0 in place of the
  // server's 7.
  const auto list = std::make_shared<DistributorList<LiveOpsCampaignsResponse>>(
      DistributorList<LiveOpsCampaignsResponse>{distributor_, seen});
  CompositeResponseDistributor<LiveOpsCampaignsResponse>(list).Distribute(
      {std::vector<Json>{Creative(8, "sequence-8", {Group(7)})}, std::nullopt});
  EXPECT_EQ(seen->position, 0u);
}

}  // namespace
}  // namespace Calmorren::LiveOps
