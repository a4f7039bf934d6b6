/*
 * Checks the containers that hold received creatives and the disk cache that remembers the ones
 * not yet displayed. Piggy bank loads are handed out as tasks and completed by later
 * EnqueueCreative calls, in the order the loads were opened. The caching proxy stores creatives as
 * they are enqueued and drops them once displayed; in the next run a tracker reports the leftovers
 * as dismissed, but not before the init token is free.
 */
#include <gtest/gtest.h>

#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "liveops/creatives/undisplayed_creatives_tracker.h"
#include "popup_fixture.h"

namespace Calmorren::LiveOps::testing {
namespace {

// A file that is never loaded and gives a null template at once, so creatives can be built without
// a bundle or a download.
class NoFile final : public ILiveOpsFile {
 public:
  [[nodiscard]] bool Loaded() const override { return false; }
  engine::Task<std::shared_ptr<const engine::ObjectTemplate>> LoadAsync(std::string) override {
    return engine::Task<std::shared_ptr<const engine::ObjectTemplate>>::FromResult(nullptr);
  }
  void Unload() override {}
};

class ContainersTest : public PopupTest {
 protected:
  std::shared_ptr<Creative> Made(std::int32_t id) { return std::make_shared<Creative>(Model(id, {}), file_, loggers_); }
  std::shared_ptr<NoFile> file_ = std::make_shared<NoFile>();
};

TEST_F(ContainersTest, PiggyLoadsAreFilledInTheOrderTheyOpened) {
  PiggyBankCreativeContainer piggy;
  const auto first = piggy.GetPiggyCreativeContainer();
  const auto second = piggy.GetPiggyCreativeContainer();
  // Two results complete one container: 1 and 2 complete the first, and 3 goes to the second,
  // which still waits for one more.
  for (std::int32_t id : {1, 2, 3}) piggy.EnqueueCreative(Made(id));
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_FALSE(second.IsCompleted());
  EXPECT_EQ(first.Result()->Creatives()[1]->Id(), 2);
  EXPECT_TRUE(piggy.IsFileUsed(*file_));
  piggy.EnqueueCreative(Made(4));
  ASSERT_TRUE(second.IsCompleted());
  piggy.EnqueueCreative(Made(5));  // no open container: dropped
  EXPECT_EQ(piggy.Creatives().size(), 4u);

  // A copy of the list, so the loop does not depend on what releasing does to the container's own
  // list. With both creatives of the first container released, only the second container is left.
  const auto held = first.Result()->Creatives();
  for (const auto& creative : held) piggy.ReleaseCreative(*creative);
  EXPECT_EQ(piggy.OpenContainers(), 1u);
}

TEST_F(ContainersTest, AFailedPiggyLoadGivesAnEmptyContainerAndLeavesNoneOpen) {
  PiggyBankCreativeContainer piggy;
  const auto load = piggy.GetPiggyCreativeContainer();
  // A null stands for a failed creative and still counts towards the two results. Without that,
  // the awaiting load would never complete.
  piggy.EnqueueCreative(nullptr);
  piggy.EnqueueCreative(nullptr);
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_TRUE(load.Result()->Creatives().empty());
  EXPECT_EQ(piggy.OpenContainers(), 0u);
}

TEST_F(ContainersTest, CreativesNeverShownAreReportedDismissedAfterTheNextInit) {
  engine::testing::ScopedDataFolder folder;
  const auto cache =
      std::make_shared<FileDataCache<CreativesCache>>(loggers_, UndisplayedCreativesTracker::kCacheFilePath);
  CacheCreativesContainerProxy container(std::make_shared<CreativeContainer>(), cache);
  const auto shown = Made(7);
  container.EnqueueCreative(shown);
  container.EnqueueCreative(Made(8));
  // Raised by hand in place of a real show. It takes creative 7 out of the cache, so only 8
  // remains for the next run.
  shown->Displayed.Raise(*shown);
  ASSERT_TRUE(cache->LoadData());
  EXPECT_EQ(cache->LoadData()->creatives.size(), 1u);

  // The next run.
  const auto triggers = std::make_shared<RecordingTriggersFacade>();
  // Created as not free, which makes the tracker wait until SetFree below.
  const auto init = std::make_shared<RequestToken>(false);
  UndisplayedCreativesTracker tracker(triggers, cache, init, loggers_);
  tracker.TrackUndisplayedCreatives();
  loop_.StepFrames(2, 0.1);
  EXPECT_TRUE(triggers->sent.empty());  // init still running
  // This run's init reply brings a creative before the tracker goes on.
  CacheCreativesContainerProxy nextRun(std::make_shared<CreativeContainer>(), cache);
  // Creative 9 enters the same cache while the tracker waits. It belongs to the new run, so only 8
  // may be reported, and 9 must still be stored afterwards.
  nextRun.EnqueueCreative(Made(9));
  init->SetFree();
  loop_.StepFrames(2, 0.1);
  ASSERT_EQ(triggers->sent.size(), 1u);
  EXPECT_EQ(triggers->sent[0].name, "creative_dismissed");
  EXPECT_EQ(triggers->sent[0].arguments, Json({{"id", 8}}));
  ASSERT_EQ(cache->LoadData()->creatives.size(), 1u);
  EXPECT_EQ(cache->LoadData()->creatives[0]["id"], 9);
}

TEST_F(ContainersTest, TheUndisplayedCacheKeepsTheNewestCreativesOnly) {
  engine::testing::ScopedDataFolder folder;
  const auto cache =
      std::make_shared<FileDataCache<CreativesCache>>(loggers_, UndisplayedCreativesTracker::kCacheFilePath);
  CacheCreativesContainerProxy container(std::make_shared<CreativeContainer>(), cache);
  constexpr int kMore = 10;
  // Goes ten past the cap, so ids 1 to 10 are pushed out and the oldest one kept is 11.
  for (int id = 1; id <= static_cast<int>(CacheCreativesContainerProxy::kMaxCreatives) + kMore; ++id)
    container.EnqueueCreative(Made(id));
  const auto kept = cache->LoadData()->creatives;
  ASSERT_EQ(kept.size(), CacheCreativesContainerProxy::kMaxCreatives);
  EXPECT_EQ(kept.front()["id"], kMore + 1);
  EXPECT_EQ(kept.back()["id"], static_cast<int>(CacheCreativesContainerProxy::kMaxCreatives) + kMore);
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
