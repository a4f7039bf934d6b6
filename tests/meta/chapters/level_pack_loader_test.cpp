/*
 * Runs the pack loader behind a LevelConfigProvider, with a fake downloader in place of the
 * network, and checks what it fetches, refuses and remembers. Each test takes a chapter set from
 * AuthoredSet, changes what the set lists or what the downloader hosts, and only then calls Load.
 * The outcome is read from the downloader's transfers, the levels the provider serves, the set id
 * kept in the chapters data and the captured log. Loader and provider share one registry, so a
 * pack the loader accepts is one the provider can read from.
 */
#include "meta/chapters/level_pack_loader.h"

#include <gtest/gtest.h>

#include "chapters_fixture.h"
#include "engine/runtime/log.h"
#include "foundation/memory_data_sources.h"
#include "meta/chapters/level_config_converter.h"
#include "meta/chapters/level_config_provider.h"
#include "level/api/level_limits.h"
#include "meta/chapters/layout_csv.h"
#include "meta/chapters/level_pack_line.h"
#include "support/bytes_read.h"

namespace meta::chapters {
namespace {

namespace fs = std::filesystem;
using testing::AuthoredPacks;
using testing::AuthoredSet;
using testing::FakeFileDownloader;
using testing::Lines;
using testing::ReadText;

// Both the hosted files and the sets from AuthoredSet are built on this prefix, so the URLs a set
// lists match the hosted ones.
constexpr const char* kBase = "https://packs.test";

std::string PackUrl(const char* file) { return std::string(kBase) + "/" + file; }

// Wires a real loader, registry, converter and provider to a fake downloader and an in-memory
// store, with the three authored packs hosted from the start.
class LevelPackLoaderTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side out of each other's directory. Tests
  // within one process share the name, so the directory is removed both before and after each.
  LevelPackLoaderTest() : root_(fs::path(::testing::TempDir()) / ("packs_" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    loggers_.Settings().SetLogLevel(Calmorren::Logging::LogLevel::Info);
    for (const char* file : {"levels_001_050.txt", "levels_051_100.txt", "levels_101_150.txt"})
      downloader_->Host(PackUrl(file), ReadText(AuthoredPacks() / file));
  }
  ~LevelPackLoaderTest() override { fs::remove_all(root_); }

  // The set, its source and the level to download up to go in through Settings. Nothing here steps
  // a loop: the fakes finish at once, so the task has to be complete on return before its result
  // is read.
  bool Load(const ChapterSetConfig& set, ChapterSetConfigSource source, int till) {
    settings_ = {till, set, source};
    const auto task = provider_.InitializeAsync(settings_);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  // Loads from the data source on each call, so it can be used in the middle of a download to see
  // what is saved at that moment.
  int StoredId() { return chaptersData_->Load().Result->chapterSetConfigId; }

  // Members are initialised in the order they are declared: the downloader needs root_, the loader
  // needs the downloader, registry and data, and the provider needs the loader. Keep that order
  // when adding one.
  fs::path root_;
  engine::LogCapture log_;
  Calmorren::Logging::LoggerFactory loggers_;
  std::shared_ptr<FakeFileDownloader> downloader_ = std::make_shared<FakeFileDownloader>(root_ / "cache");
  std::shared_ptr<LevelPackRegistry> registry_ = std::make_shared<LevelPackRegistry>();
  std::shared_ptr<Calmorren::Data::InMemoryDataSource<ChaptersData>> chaptersData_ =
      std::make_shared<Calmorren::Data::InMemoryDataSource<ChaptersData>>(ChaptersData{});
  std::shared_ptr<LevelPackLoader> loader_ =
      std::make_shared<LevelPackLoader>(downloader_, loggers_, registry_, chaptersData_, testing::Validator());
  LevelConfigProvider provider_{registry_, std::make_shared<LevelConfigConverter>(loggers_), loader_, loggers_};
  Settings settings_;
};

// The level to download up to, and the URLs expected to be transferred, in that order.
struct TillCase {
  int till;
  std::vector<std::string> transfers;
};

class DownloadTillTest : public LevelPackLoaderTest, public ::testing::WithParamInterface<TillCase> {};

// A pack is wanted when its first level is at or below the given one. Level 60 takes the packs
// from 1 and 51 but not the one from 101, while 101 is just enough for the third. Level 0 wants
// none, and that still counts as a successful load.
TEST_P(DownloadTillTest, DownloadsThePacksStartingAtOrBelowTheLevel) {
  EXPECT_TRUE(Load(AuthoredSet(7, kBase), ChapterSetConfigSource::Remote, GetParam().till));
  EXPECT_EQ(downloader_->transfers, GetParam().transfers);
}

INSTANTIATE_TEST_SUITE_P(Table, DownloadTillTest,
                         ::testing::Values(TillCase{0, {}}, TillCase{1, {PackUrl("levels_001_050.txt")}},
                                           TillCase{60, {PackUrl("levels_001_050.txt"), PackUrl("levels_051_100.txt")}},
                                           TillCase{101,
                                                    {PackUrl("levels_001_050.txt"), PackUrl("levels_051_100.txt"),
                                                     PackUrl("levels_101_150.txt")}}),
                         [](const auto& info) { return "till_" + std::to_string(info.param.till); });

TEST_F(LevelPackLoaderTest, ReadsALevelFromItsLineOfItsPack) {
  ASSERT_TRUE(Load(AuthoredSet(7, kBase), ChapterSetConfigSource::Remote, 60));
  const auto second = Lines(ReadText(AuthoredPacks() / "levels_051_100.txt"));
  struct Read {
    int level;
    std::optional<std::string> line;
  };
  // Line i of a pack, counted from 0, holds its first level plus i: 51 + 49 = 100 for the last
  // line of the second pack. Levels 101 and 120 belong to the third pack, which loading up to 60
  // leaves out; 151 and 0 lie outside all three.
  for (const auto& [level, line] : std::vector<Read>{{1, Lines(ReadText(AuthoredPacks() / "levels_001_050.txt"))[0]},
                                                     {51, second[0]},
                                                     {100, second[49]},
                                                     {101, std::nullopt},
                                                     {120, std::nullopt},
                                                     {151, std::nullopt},
                                                     {0, std::nullopt}}) {
    const auto record = provider_.GetLevelConfigForLevel(level);
    EXPECT_EQ(record, line ? std::optional(ParseLevelPackLine(*line)) : std::nullopt) << "level " << level;
  }
  // The last level of the second pack, since the third was not loaded.
  EXPECT_EQ(provider_.LastRegisteredLevel(), 100);
  EXPECT_EQ(provider_.GetChapterSetConfigId(), "7");
}

// The id stored before the load, the set that is loaded, and the id expected at each transfer and
// at the end. An id of 0 stands for no set.
struct StoredIdCase {
  const char* name;
  int stored;
  int setId;
  ChapterSetConfigSource source;
  int duringDownload;
  int after;
};

class StoredIdTest : public LevelPackLoaderTest, public ::testing::WithParamInterface<StoredIdCase> {};

// The stored id is a promise that the whole set is in. Going from 7 to 8 it reads 0 at each of the
// three transfers and 8 only after the last, so a load that breaks off cannot leave either name
// behind.
TEST_P(StoredIdTest, NamesARemoteSetOnlyOnceAllItsPacksAreIn) {
  ASSERT_TRUE(chaptersData_->Save(ChaptersData{GetParam().stored}).ErrorCode == 0);
  std::vector<int> seen;
  // The callback holds seen by reference, which works because the transfers happen inside the Load
  // call below.
  downloader_->onTransfer = [&](const std::string&) { seen.push_back(StoredId()); };
  EXPECT_TRUE(Load(AuthoredSet(GetParam().setId, kBase), GetParam().source, 150));
  // One reading for each of the three packs, as loading up to 150 wants them all.
  EXPECT_EQ(seen, std::vector<int>(3, GetParam().duringDownload));
  EXPECT_EQ(StoredId(), GetParam().after);
}

// Loading the same remote set again keeps its id throughout. Cached and built-in sets still
// download their packs but leave the stored id alone, even where it differs from theirs.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredIdTest,
    ::testing::Values(StoredIdCase{"new_remote_set_resets_the_old", 7, 8, ChapterSetConfigSource::Remote, 0, 8},
                      StoredIdCase{"first_remote_set", 0, 7, ChapterSetConfigSource::Remote, 0, 7},
                      StoredIdCase{"same_remote_set", 7, 7, ChapterSetConfigSource::Remote, 7, 7},
                      StoredIdCase{"cached_set_changes_nothing", 7, 8, ChapterSetConfigSource::Cached, 7, 7},
                      StoredIdCase{"built_in_set_changes_nothing", 7, 0, ChapterSetConfigSource::BuiltIn, 7, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the first pack is hosted again, so the second cannot be fetched. The old id 7 is cleared
// before the downloads and 8 is never written, which leaves 0. Levels of the pack that did arrive
// can still be read, up to level 50.
TEST_F(LevelPackLoaderTest, AFailedDownloadStopsTheLoadingAndKeepsTheSetUnnamed) {
  ASSERT_TRUE(chaptersData_->Save(ChaptersData{7}).ErrorCode == 0);
  downloader_->StopHosting();
  downloader_->Host(PackUrl("levels_001_050.txt"), ReadText(AuthoredPacks() / "levels_001_050.txt"));
  EXPECT_FALSE(Load(AuthoredSet(8, kBase), ChapterSetConfigSource::Remote, 150));
  EXPECT_EQ(downloader_->transfers, std::vector<std::string>{PackUrl("levels_001_050.txt")});
  EXPECT_EQ(StoredId(), 0);
  EXPECT_TRUE(log_.Contains("Failed to load LevelPack from " + PackUrl("levels_051_100.txt") + ". Aborting loading."));
  EXPECT_TRUE(provider_.GetLevelConfigForLevel(50));
  EXPECT_FALSE(provider_.GetLevelConfigForLevel(51));
}

struct RefusedCase {
  const char* name;
  // The text served for the second pack, and whether the set lists its hash.
  std::function<std::string(std::string)> served;
  // When true, the hash check passes and a later check has to catch the fault; when false, the
  // hash itself gives it away.
  bool listHashOfServed;
  const char* error;
};

class RefusedDownloadTest : public LevelPackLoaderTest, public ::testing::WithParamInterface<RefusedCase> {};

// The second pack is the bad one, so the test can see that the first stays usable and that the
// refusal leaves neither a file, a registry entry nor a stored id.
TEST_P(RefusedDownloadTest, IsDeletedAndNeverRead) {
  auto set = AuthoredSet(8, kBase);
  const std::string served = GetParam().served(ReadText(AuthoredPacks() / "levels_051_100.txt"));
  // Must use the altered text, not the authored one, or the load would stop at the hash and never
  // reach the check under test.
  if (GetParam().listHashOfServed) set.levelPackConfigs[1].hash = engine::crypto::Sha256HexLower(served);
  // Takes the place of the authored text the fixture hosted under the same URL.
  downloader_->Host(PackUrl("levels_051_100.txt"), served);
  EXPECT_FALSE(Load(set, ChapterSetConfigSource::Remote, 150));
  EXPECT_FALSE(fs::exists(*downloader_->GetFilePath(PackUrl("levels_051_100.txt"))));
  EXPECT_FALSE(registry_->Contains(set.levelPackConfigs[1].hash));
  EXPECT_FALSE(provider_.GetLevelConfigForLevel(51));
  EXPECT_TRUE(provider_.GetLevelConfigForLevel(1)) << "the packs before it stay";
  EXPECT_EQ(StoredId(), 0);
  EXPECT_TRUE(log_.Contains("LevelPack from " + PackUrl("levels_051_100.txt") + " refused: "))
      << ::testing::PrintToString(log_.Messages());
  EXPECT_TRUE(log_.Contains(GetParam().error)) << ::testing::PrintToString(log_.Messages());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedDownloadTest,
    ::testing::Values(RefusedCase{"tampered",
                                  [](std::string text) {
                                    // Flips one bit and keeps the length, so the size of the file
                                    // says nothing and only the hash can tell.
                                    text[text.size() / 2] ^= 1;
                                    return text;
                                  },
                                  false, "its SHA-256 is "},
                      RefusedCase{"truncated", [](std::string text) { return text.substr(0, text.size() - 10); }, false,
                                  "its SHA-256 is "},
                      RefusedCase{"truncated_with_a_matching_hash",
                                  [](std::string text) { return text.substr(0, text.size() - 10); }, true,
                                  "line 50 (level 100): not a level record"},
                      RefusedCase{"bottle_view_the_game_has_not_with_a_matching_hash",
                                  [](std::string text) {
                                    // Only the third line, level 51 + 2 = 53, is changed, and it
                                    // is parsed and written back with the project's own functions.
                                    // It stays a well-formed record, so what refuses it is the
                                    // check that the level can be played.
                                    auto lines = Lines(text);
                                    auto record = ParseLevelPackLine(lines[2]);
                                    auto level = ParseLayoutCsv(record.Data.LayoutTextCsv);
                                    // View ids start at 0, so the number of views is the first id
                                    // that names none: with 4 views, that is 4.
                                    level.Bottles.front().ViewId = static_cast<std::int32_t>(testing::kBottleViews);
                                    record.Data.LayoutTextCsv = WriteLayoutCsv(level);
                                    lines[2] = WriteLevelPackLine(record);
                                    std::string edited;
                                    for (const auto& line : lines) edited += line + "\n";
                                    return edited;
                                  },
                                  true, "line 3 (level 53): not playable: Bottles[0].ViewId 4 names no bottle view"},
                      RefusedCase{"colour_out_of_range_with_a_matching_hash",
                                  [](std::string text) {
                                    // The first match is enough to spoil the pack. The authored
                                    // text has to contain this sequence, as replace throws when
                                    // find comes back with npos.
                                    const auto at = text.find(",4,1 ");
                                    return text.replace(at, 5, ",4,31 ");
                                  },
                                  true, "colour 31 is outside 0 to 11"}),
    [](const auto& info) { return std::string(info.param.name); });

// The second entry gets the hash, the text and the level range of the first, so its download
// matches its own listing in every way and the repeated hash is the only reason left to fail.
TEST_F(LevelPackLoaderTest, AHashListedTwiceFailsTheSecondPack) {
  auto set = AuthoredSet(8, kBase);
  set.levelPackConfigs[1].hash = set.levelPackConfigs[0].hash;
  downloader_->Host(PackUrl("levels_051_100.txt"), ReadText(AuthoredPacks() / "levels_001_050.txt"));
  set.levelPackConfigs[1].from = 1;
  set.levelPackConfigs[1].to = 50;
  EXPECT_FALSE(Load(set, ChapterSetConfigSource::Remote, 150));
  EXPECT_TRUE(log_.Contains("is listed twice"));
  EXPECT_EQ(StoredId(), 0);
}

TEST_F(LevelPackLoaderTest, EachDownloadIsCappedAtWhatItsPackCanHold) {
  EXPECT_TRUE(Load(AuthoredSet(7, kBase), ChapterSetConfigSource::Remote, 60));
  // One limit per download, in download order, worked out from the range of levels the pack lists.
  EXPECT_EQ(downloader_->limits, (std::vector<std::uint64_t>{MaxLevelPackBytes(1, 50), MaxLevelPackBytes(51, 100)}));
  // Each level may take the longest text allowed plus one byte for its line end: 50 * 1048577 =
  // 52428850 for fifty levels.
  EXPECT_EQ(MaxLevelPackBytes(1, 50), 50 * (Game::Configs::kMaxLevelTextBytes + 1));
  // A range that ends before it starts gives 0; in an unsigned result a negative count would
  // otherwise wrap to a huge limit.
  EXPECT_EQ(MaxLevelPackBytes(5, 4), 0u);
}

TEST_F(LevelPackLoaderTest, AFileLargerThanItsLevelsCanBeIsRefusedUnread) {
  const fs::path local = root_ / "local" / "pack.txt";
  testing::WriteText(local, ReadText(AuthoredPacks() / "levels_001_050.txt"));
  // Sparse: 150 MB on record, nothing on disk.
  fs::resize_file(local, std::uintmax_t{150} << 20);
  // A single pack with a plain path as its URL makes the loader take the file from disk.
  auto set = AuthoredSet(8, kBase);
  set.levelPackConfigs.resize(1);
  set.levelPackConfigs[0].fileUrl = local.string();
  // Read after the setup, so the bytes the test itself read from the authored pack are not
  // counted.
  const auto before = test_support::BytesReadSoFar();
  if (!before) GTEST_SKIP() << "this system does not count the bytes a process reads";
  EXPECT_FALSE(Load(set, ChapterSetConfigSource::Remote, 1));
  // Less than 1 MiB read out of 150 shows that the size is compared before the content is opened
  // for hashing or parsing.
  EXPECT_LT(*test_support::BytesReadSoFar() - *before, std::uint64_t{1} << 20) << "the file was read";
  EXPECT_TRUE(log_.Contains("refused: it is 157286400 bytes, more than its levels 1 to 50 can take (52428850)"))
      << ::testing::PrintToString(log_.Messages());
}

// Deleting a refused pack is meant for downloaded copies. A file that the set names by a local
// path is refused for the same reason but has to survive.
TEST_F(LevelPackLoaderTest, ARefusedLocalFileIsLeftInPlace) {
  const fs::path local = root_ / "local" / "pack.txt";
  testing::WriteText(local, "not a pack\n");
  auto set = AuthoredSet(8, kBase);
  set.levelPackConfigs[0].fileUrl = local.string();
  EXPECT_FALSE(Load(set, ChapterSetConfigSource::Remote, 1));
  EXPECT_TRUE(log_.Contains("refused: its SHA-256 is "));
  EXPECT_TRUE(fs::exists(local));
}

}  // namespace
}  // namespace meta::chapters
