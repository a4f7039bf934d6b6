/*
 * Tests how a start of the game chooses its chapter set and what it remembers for the next one. A
 * GameStart bundles the services of one run, while the cache folder and the ChaptersData source
 * belong to the fixture and outlast it, so two runs in one test act like two launches. Start
 * drives the player loop in simulated time and lets the scripted remote set arrive at a chosen
 * moment. The tests then compare the chosen source and set id, the transfers made and the stored
 * id, which names the set whose packs were loaded.
 */
#include "meta/chapters/chapters.h"

#include <gtest/gtest.h>

#include "chapters_fixture.h"
#include "engine/async/completion_source.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/memory_data_sources.h"
#include "meta/chapters/level_config_converter.h"
#include "meta/chapters/level_config_provider.h"
#include "meta/chapters/level_pack_loader.h"

namespace meta::chapters {
namespace {

namespace fs = std::filesystem;
using Calmorren::Data::ActionResult;
using testing::AuthoredPacks;
using testing::AuthoredSet;
using testing::FakeFileDownloader;
using testing::ReadText;

// Nothing is fetched from this address: NewRun hosts the packs in the fake downloader under it,
// and AuthoredSet gives the packs the same prefix.
constexpr const char* kBase = "https://packs.test";

// The remote record: what is in force now (Load) and, once it arrives, the
// fetched one (LoadAsync).
class ScriptedRemoteSet final : public Calmorren::Data::IAsyncDataSource<ChapterSetConfig> {
 public:
  UpdatedEvent& Updated() override { return updated_; }
  // With no set in force the result is empty and carries DataSourceEmpty, so callers can tell this
  // from a set that is there.
  ActionResult<ChapterSetConfig> Load() override {
    return {inForce, inForce ? Calmorren::Data::ErrorCode::None : Calmorren::Data::ErrorCode::DataSourceEmpty};
  }
  engine::Task<ActionResult<ChapterSetConfig>> LoadAsync() override { return arrival_.GetTask(); }
  // The set is put in force before the task completes, so whatever resumes on the task already
  // sees it through Load. The copy also has to come before `fetched` is moved from. Further calls
  // leave the task's first result standing, which Start relies on.
  void Arrive(ActionResult<ChapterSetConfig> fetched) {
    inForce = fetched.Result;
    arrival_.TrySetResult(std::move(fetched));
  }

  std::optional<ChapterSetConfig> inForce;

 private:
  engine::TaskCompletionSource<ActionResult<ChapterSetConfig>> arrival_;
  UpdatedEvent updated_;
};

ChapterSetConfig WithoutChapters(ChapterSetConfig set) {
  set.chapters.clear();
  return set;
}

// One start of the game: its own services over the shared cache folder and
// chapters data, as a new run of the app has.
struct GameStart {
  // Downloader, registry, provider and remote are new for each start, so nothing held in memory
  // carries over. What a later start can know comes through `cache` and `data`.
  GameStart(const fs::path& cache, std::shared_ptr<Calmorren::Data::InMemoryDataSource<ChaptersData>> data,
            Calmorren::Logging::ILoggerFactory& loggers, std::optional<ChapterSetConfig> builtInSet)
      : downloader(std::make_shared<FakeFileDownloader>(cache)),
        registry(std::make_shared<LevelPackRegistry>()),
        provider(std::make_shared<LevelConfigProvider>(
            registry, std::make_shared<LevelConfigConverter>(loggers),
            std::make_shared<LevelPackLoader>(downloader, loggers, registry, data, testing::Validator()), loggers)),
        remote(std::make_shared<ScriptedRemoteSet>()),
        chapters(loggers, provider, remote,
                 std::make_shared<Calmorren::Data::ScriptableObjectDataSource<ChapterSetConfig>>(std::move(builtInSet)),
                 data) {}

  // Members are built in the order they are declared here: the provider takes the downloader and
  // registry, and the chapters take the provider and remote. Moving one above what it uses would
  // hand over a null pointer.
  std::shared_ptr<FakeFileDownloader> downloader;
  std::shared_ptr<LevelPackRegistry> registry;
  std::shared_ptr<LevelConfigProvider> provider;
  std::shared_ptr<ScriptedRemoteSet> remote;
  Chapters chapters;
  Settings settings;
};

class ChaptersTest : public ::testing::Test {
 protected:
  ChaptersTest() : root_(fs::path(::testing::TempDir()) / ("chapters_" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    loggers_.Settings().SetLogLevel(Calmorren::Logging::LogLevel::Info);
  }
  ~ChaptersTest() override { fs::remove_all(root_); }

  // Every run gets the same cache folder and data source, with all three packs hosted. A test of
  // an offline start has to stop the hosting after this call.
  std::unique_ptr<GameStart> NewRun(std::optional<ChapterSetConfig> builtInSet = AuthoredSet(0, kBase)) {
    auto run = std::make_unique<GameStart>(root_ / "cache", data_, loggers_, std::move(builtInSet));
    for (const char* file : {"levels_001_050.txt", "levels_051_100.txt", "levels_101_150.txt"})
      run->downloader->Host(std::string(kBase) + "/" + file, ReadText(AuthoredPacks() / file));
    return run;
  }

  // Starts `run` and steps quarter-second frames; the fetched set arrives
  // after `arrivalSeconds` (never when negative). Gives the start's result.
  bool Start(GameStart& run, double arrivalSeconds, const ActionResult<ChapterSetConfig>& fetched, int till = 150) {
    run.settings.DownloadTillLevelNumber = till;
    const auto task = run.chapters.InitializeAsync(run.settings);
    // Gives up after 10 simulated seconds, which is 40 frames. The arrival is checked before the
    // step: at 1.0 the set arrives after four frames and the fifth can act on it, and at 0 it
    // arrives before the first frame. A quarter is exact in binary, so the sum does not drift.
    for (double elapsed = 0; !task.IsCompleted() && elapsed < 10; elapsed += 0.25) {
      // Repeats on each later frame while the start is still loading; the repeats do not change
      // the completed task.
      if (arrivalSeconds >= 0 && elapsed >= arrivalSeconds) run.remote->Arrive(fetched);
      loop_.StepFrame(0.25);
    }
    EXPECT_TRUE(task.IsCompleted());
    return task.IsCompleted() && task.Result();
  }

  fs::path root_;
  engine::LogCapture log_;
  Calmorren::Logging::LoggerFactory loggers_;
  engine::PlayerLoop loop_;
  std::shared_ptr<Calmorren::Data::InMemoryDataSource<ChaptersData>> data_ =
      std::make_shared<Calmorren::Data::InMemoryDataSource<ChaptersData>>(ChaptersData{});
};

struct ChoiceCase {
  const char* name;
  // The id saved in ChaptersData before the start; 0 means that no set is known to be complete.
  int stored;
  double arrivalSeconds;  // negative: never
  ActionResult<ChapterSetConfig> fetched;
  // What the remote source's Load gives before anything arrives.
  std::optional<ChapterSetConfig> inForce;
  std::optional<ChapterSetConfig> builtIn;
  ChapterSetConfigSource source;
  // The id of the set the start should choose, or empty when it should end up with none.
  std::optional<int> id;
};

class ChapterSetChoiceTest : public ChaptersTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChapterSetChoiceTest, PrefersAFreshSetThenACompleteOneThenTheBuiltIn) {
  const auto& c = GetParam();
  ASSERT_FALSE(data_->Save(ChaptersData{c.stored}).IsError());
  const auto run = NewRun(c.builtIn);
  // Has to be in place before Start, which may replace it when the fetched set arrives.
  run->remote->inForce = c.inForce;
  // The returned success is left unchecked, since the table states the choice of set and not the
  // outcome of the load.
  Start(*run, c.arrivalSeconds, c.fetched);
  EXPECT_EQ(run->settings.ChapterSetConfigSource, c.source);
  EXPECT_EQ(run->settings.ChapterSetConfig ? std::optional(run->settings.ChapterSetConfig->id) : std::nullopt, c.id);
  EXPECT_EQ(log_.Contains("Could not load chapter set config!"), c.source == ChapterSetConfigSource::Invalid);
  // Holds for the Invalid rows too: the provider is given its settings even when no usable set was
  // found.
  EXPECT_TRUE(run->provider->ChapterSetConfigAssigned());
}

// The second value is the error code, and 0 means success. The fetch_failed row pairs the same set
// with 999, and it is then passed over.
const ActionResult<ChapterSetConfig> kFetched7{AuthoredSet(7, kBase), 0};

// An arrival at 1.0 second is in time and one at 4.0 is too late, so the wait ends somewhere
// between. A set in force counts as complete when its id is the stored one: 5 with 5 gives Cached,
// while 5 with a stored 0 falls through to BuiltIn. In the last row the stored id matches but the
// set has lost its chapters, and the start ends as Invalid instead of turning to the built-in set.
INSTANTIATE_TEST_SUITE_P(
    Table, ChapterSetChoiceTest,
    ::testing::Values(ChoiceCase{"fetched_in_time", 0, 1.0, kFetched7, AuthoredSet(5, kBase), AuthoredSet(0, kBase),
                                 ChapterSetConfigSource::Remote, 7},
                      ChoiceCase{"fetched_in_time_over_a_complete_one", 5, 0.0, kFetched7, AuthoredSet(5, kBase),
                                 AuthoredSet(0, kBase), ChapterSetConfigSource::Remote, 7},
                      ChoiceCase{"fetched_too_late_with_a_complete_one", 5, 4.0, kFetched7, AuthoredSet(5, kBase),
                                 AuthoredSet(0, kBase), ChapterSetConfigSource::Cached, 5},
                      ChoiceCase{"never_fetched_with_a_complete_one", 5, -1, kFetched7, AuthoredSet(5, kBase),
                                 AuthoredSet(0, kBase), ChapterSetConfigSource::Cached, 5},
                      ChoiceCase{"fetched_without_chapters",
                                 0,
                                 0.0,
                                 {WithoutChapters(AuthoredSet(7, kBase)), 0},
                                 std::nullopt,
                                 AuthoredSet(0, kBase),
                                 ChapterSetConfigSource::BuiltIn,
                                 0},
                      ChoiceCase{"fetch_failed",
                                 0,
                                 0.0,
                                 {AuthoredSet(7, kBase), 999},
                                 std::nullopt,
                                 AuthoredSet(0, kBase),
                                 ChapterSetConfigSource::BuiltIn,
                                 0},
                      ChoiceCase{"never_fetched_none_complete", 0, -1, kFetched7, AuthoredSet(5, kBase),
                                 AuthoredSet(0, kBase), ChapterSetConfigSource::BuiltIn, 0},
                      ChoiceCase{"built_in_without_chapters", 0, -1, kFetched7, std::nullopt,
                                 WithoutChapters(AuthoredSet(0, kBase)), ChapterSetConfigSource::Invalid, std::nullopt},
                      ChoiceCase{"no_built_in", 0, -1, kFetched7, std::nullopt, std::nullopt,
                                 ChapterSetConfigSource::Invalid, std::nullopt},
                      ChoiceCase{"complete_one_gone_without_chapters", 5, -1, kFetched7,
                                 WithoutChapters(AuthoredSet(5, kBase)), AuthoredSet(0, kBase),
                                 ChapterSetConfigSource::Invalid, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChaptersTest, ASetLoadedWholeIsUsedFromTheCacheAtTheNextStartWithoutNetwork) {
  const auto first = NewRun();
  EXPECT_TRUE(Start(*first, 0.5, kFetched7));
  EXPECT_EQ(first->settings.ChapterSetConfigSource, ChapterSetConfigSource::Remote);
  // Start asks for levels up to 150 by default, which takes all three packs.
  EXPECT_EQ(first->downloader->transfers.size(), 3u);
  EXPECT_EQ(data_->Load().Result, ChaptersData{7});

  const auto offline = NewRun();
  offline->downloader->StopHosting();
  offline->remote->inForce = AuthoredSet(7, kBase);  // the last applied document
  EXPECT_TRUE(Start(*offline, -1, kFetched7));
  EXPECT_EQ(offline->settings.ChapterSetConfigSource, ChapterSetConfigSource::Cached);
  // The fake does not record a request for an unhosted URL either, so it is the successful start
  // above, together with level 120 below, that shows the packs came from the cache.
  EXPECT_TRUE(offline->downloader->transfers.empty());
  EXPECT_EQ(offline->chapters.GetLevelConfigForLevel(120), first->chapters.GetLevelConfigForLevel(120));
  ASSERT_TRUE(offline->chapters.GetLevelConfigForLevel(120));
  EXPECT_EQ(offline->chapters.GetLevelConfigForLevel(120)->Number, 120);
  EXPECT_EQ(data_->Load().Result, ChaptersData{7});
}

TEST_F(ChaptersTest, ANewRemoteSetKeepsTheOldOneUnnamedUntilAllItsPacksArrive) {
  // Only the id is stored here. The cache folder is still empty, so all three packs are
  // transferred although their URLs are the same as those of set 7.
  ASSERT_FALSE(data_->Save(ChaptersData{7}).IsError());
  const auto run = NewRun();
  std::vector<int> stored;
  // Samples the stored id during each transfer, before that pack reaches the cache.
  run->downloader->onTransfer = [&](const std::string&) { stored.push_back(data_->Load().Result->chapterSetConfigId); };
  EXPECT_TRUE(Start(*run, 0.0, {AuthoredSet(8, kBase), 0}));
  // The old id is cleared to 0 before the first transfer and 8 is written after the last. A start
  // broken off in between therefore leaves no id that would pass a half-loaded set off as
  // complete.
  EXPECT_EQ(stored, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(data_->Load().Result, ChaptersData{8});
}

TEST_F(ChaptersTest, ACancelledStartEndsTheWaitForTheRemoteSet) {
  const auto run = NewRun();
  engine::CancellationTokenSource cancel;
  run->settings.DownloadTillLevelNumber = 150;
  // Called directly because Start passes no cancellation token.
  const auto task = run->chapters.InitializeAsync(run->settings, cancel.Token());
  loop_.StepFrame(0.25);
  cancel.Cancel();
  // The frame before the cancel leaves the start waiting for the remote set; this one lets it
  // notice the cancel. Unlike a wait that runs out, a cancelled one does not fall back to the
  // built-in set, so nothing is assigned or transferred.
  loop_.StepFrame(0.25);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_FALSE(run->provider->ChapterSetConfigAssigned());
  EXPECT_TRUE(run->downloader->transfers.empty());
}

}  // namespace
}  // namespace meta::chapters
