/*
 * Runs the level config provider, the pack loader and the real downloader against a backend on
 * this machine, from the HTTP request to the playable level. The fixture copies the authored packs
 * into its own folder, has the backend serve them and keeps the chapter set it gives back. A test
 * may then change the served files or that set before Load starts the provider and pumps the
 * player loop until its task ends. Afterwards the tests look at the request counts, the cache
 * files, the stored set id and the levels themselves.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "backend/test_backend.h"
#include "chapters_fixture.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/downloader/file_downloader.h"
#include "foundation/memory_data_sources.h"
#include "level/level_asset.h"
#include "meta/chapters/level_config_converter.h"
#include "meta/chapters/level_config_provider.h"
#include "meta/chapters/level_pack_line.h"
#include "meta/chapters/level_pack_loader.h"

namespace meta::chapters {
namespace {

namespace fs = std::filesystem;
using glimo::backend::PumpUntil;
using testing::AuthoredPacks;
using testing::ReadText;

// The packs as the local backend serves them, downloaded by the game's
// own downloader.
class ChaptersLoopbackTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time apart, and the first removal
  // clears what an earlier process with that id left. Serving copies lets tests rewrite packs
  // without touching the source tree.
  ChaptersLoopbackTest() : root_(fs::path(::testing::TempDir()) / ("packs_loopback_" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "served");
    for (const auto& entry : fs::directory_iterator(AuthoredPacks()))
      fs::copy_file(entry.path(), root_ / "served" / entry.path().filename());
    const auto served = backend_.ServeLevelPacks(root_ / "served");
    EXPECT_TRUE(served);
    set_ = *Calmorren::Serialization::JsonSerializer().FromText<ChapterSetConfig>(served.value_or("null"));
  }
  ~ChaptersLoopbackTest() override { fs::remove_all(root_); }

  // Loads the packs needed for levels up to `till`. The result is read only once the task has
  // completed, so a load that runs out of time counts as failed here.
  bool Load(int till) {
    settings_ = {till, set_, ChapterSetConfigSource::Remote};
    const auto task = provider_.InitializeAsync(settings_);
    EXPECT_TRUE(PumpUntil(loop_, [&] { return task.IsCompleted(); }));
    return task.IsCompleted() && task.Result();
  }
  std::size_t Hits(const char* file) const { return backend_.HitCount(std::string("/level-packs/") + file); }
  // Empty when the provider has no record for the level; otherwise the record in the form the game
  // plays, so it can be compared with BuiltIn directly.
  std::optional<Game::Configs::LevelConfig> Played(int level) {
    const auto record = provider_.GetLevelConfigForLevel(level);
    return record ? std::optional(ToPlayableLevel(*record, testing::Validator())) : std::nullopt;
  }
  static Game::Configs::LevelConfig BuiltIn(int level) {
    return level::LevelAsset::Parse(
               ReadText(fs::path(GLIMO_SOURCE_DIR) / "assets" / "Levels" / fmt::format("Level_{0}.asset", level)))
        .Data;
  }

  // The order of these members matters: the downloader's initializer uses root_ and loggers_, and
  // the provider's uses the downloader, registry and data source, so each must be declared after
  // what it needs.
  fs::path root_;
  engine::LogCapture log_;
  glimo::backend::TestBackend backend_;
  engine::PlayerLoop loop_;
  Calmorren::Logging::LoggerFactory loggers_;
  ChapterSetConfig set_;
  std::shared_ptr<Calmorren::FileDownloader::FileDownloader> downloader_ =
      std::make_shared<Calmorren::FileDownloader::FileDownloader>(&loggers_, root_ / "cache");
  std::shared_ptr<LevelPackRegistry> registry_ = std::make_shared<LevelPackRegistry>();
  std::shared_ptr<Calmorren::Data::InMemoryDataSource<ChaptersData>> data_ =
      std::make_shared<Calmorren::Data::InMemoryDataSource<ChaptersData>>(ChaptersData{});
  LevelConfigProvider provider_{registry_, std::make_shared<LevelConfigConverter>(loggers_),
                                std::make_shared<LevelPackLoader>(downloader_, loggers_, registry_, data_, testing::Validator()), loggers_};
  Settings settings_;
};

TEST_F(ChaptersLoopbackTest, DownloadsThePacksUpToTheLevelAndServesTheBuiltInLevels) {
  ASSERT_EQ(set_.levelPackConfigs.size(), 3u);
  EXPECT_EQ(set_.levelPackConfigs[1].fileUrl, backend_.Url("/level-packs/levels_051_100.txt"));
  // Level 60 lies in the second pack, 51 to 100, so two packs are fetched whole and the third is
  // never asked for. That is why level 100 is playable and 120 is not.
  EXPECT_TRUE(Load(60));
  EXPECT_EQ(Hits("levels_001_050.txt"), 1u);
  EXPECT_EQ(Hits("levels_051_100.txt"), 1u);
  EXPECT_EQ(Hits("levels_101_150.txt"), 0u);
  EXPECT_EQ(Played(51), BuiltIn(51));
  EXPECT_EQ(Played(100), BuiltIn(100));
  EXPECT_EQ(Played(120), std::nullopt);
  EXPECT_EQ(data_->Load().Result, ChaptersData{set_.id});
}

TEST_F(ChaptersLoopbackTest, APackChangedOnTheServerIsRefusedAndItsDownloadDeleted) {
  auto pack = ReadText(root_ / "served" / "levels_101_150.txt");
  // Both texts are 12 characters long, so the pack keeps its size and its hash is what gives the
  // change away. The set was read in the constructor, before this edit.
  pack.replace(pack.find("\"number\":150"), 12, "\"number\":151");
  testing::WriteText(root_ / "served" / "levels_101_150.txt", pack);
  EXPECT_FALSE(Load(150));
  EXPECT_EQ(Hits("levels_101_150.txt"), 1u);
  // A refused file left in the cache would be found there by the next download of the same URL.
  EXPECT_FALSE(fs::exists(*downloader_->GetFilePath(set_.levelPackConfigs[2].fileUrl)));
  EXPECT_TRUE(log_.Contains("refused: its SHA-256 is "));
  EXPECT_EQ(Played(101), std::nullopt);
  // The packs before the refused one stay playable, but the set is not recorded as complete: the
  // stored id is still 0.
  EXPECT_EQ(Played(100), BuiltIn(100));
  EXPECT_EQ(data_->Load().Result, ChaptersData{0});
}

TEST_F(ChaptersLoopbackTest, ATransferPastWhatThePackCanHoldIsCutOffAndNothingKept) {
  loggers_.Settings().SetLogLevel(Calmorren::Logging::LogLevel::Info);
  // A pack of one level served three levels' worth of bytes.
  const std::uint64_t most = MaxLevelPackBytes(1, 1);
  testing::WriteText(root_ / "served" / "oversized.txt", std::string(3 * most, ' '));
  // Keeps the first pack alone and ends it at level 1, so that its byte limit is the one computed
  // above for a single level.
  set_.levelPackConfigs.resize(1);
  set_.levelPackConfigs[0].to = 1;
  set_.levelPackConfigs[0].fileUrl = backend_.Url("/level-packs/oversized.txt");
  EXPECT_FALSE(Load(1));
  EXPECT_TRUE(log_.Contains("Reply larger than " + std::to_string(most) + " bytes"))
      << ::testing::PrintToString(log_.Messages());
  EXPECT_FALSE(fs::exists(*downloader_->GetFilePath(set_.levelPackConfigs[0].fileUrl)));
  EXPECT_EQ(Played(1), std::nullopt);
}

TEST_F(ChaptersLoopbackTest, ServesOnlyPlainFileNamesOfItsFolder) {
  // This file really exists beside the served folder, and %2F is an encoded slash, so a server
  // that decoded the name and joined it to the folder would hand the file out.
  testing::WriteText(root_ / "secret.txt", "outside");
  struct Request {
    std::string path;
    bool served;
  };
  for (const auto& [path, served] : std::vector<Request>{{"/level-packs/levels_001_050.txt", true},
                                                         {"/level-packs/..%2Fsecret.txt", false},
                                                         {"/level-packs/.hidden", false},
                                                         {"/level-packs/missing.txt", false}}) {
    const auto task = downloader_->Download(backend_.Url(path), {});
    ASSERT_TRUE(PumpUntil(loop_, [&] { return task.IsCompleted(); })) << path;
    EXPECT_EQ(task.Result().has_value(), served) << path;
  }
}

}  // namespace
}  // namespace meta::chapters
