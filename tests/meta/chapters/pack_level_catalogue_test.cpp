/*
 * Checks how the catalogue chooses between a level from a loaded pack and the built-in level of
 * the same number. Two fakes stand for those sources, and the fixture gives them overlapping
 * levels, some of the packed ones broken. A level's x position shows which source it came from
 * when whole configs are compared. The level count has a choice of its own, which follows the last
 * registered level and not the records.
 */
#include "meta/chapters/pack_level_catalogue.h"

#include <gtest/gtest.h>

#include <map>

#include "chapters_fixture.h"
#include "engine/runtime/log.h"
#include "meta/chapters/level_pack_line.h"
#include "support/fixed_user_progression.h"

namespace meta::chapters {
namespace {

using Game::Chapters::Generated::LevelConfig;

// Levels made here differ only in x, so comparing two of them tells their origin: 0, 10 and 20 are
// built in, 30 and up are packed.
Game::Configs::LevelConfig Level(float x) {
  Game::Configs::LevelConfig level;
  level.Guid = "built-in";
  level.Bottles = {{{x, 0, 0}, 0, 4, {1, 1, 1, 1}}, {{x + 1, 0, 0}, 1, 4, {}}};
  level.BottlesNeedFill = {{1}};
  return level;
}

// The records and the last registered level are set separately, so a test can have the catalogue
// count levels that have no record.
class FakeChapters final : public IChapters {
 public:
  engine::Task<bool> InitializeAsync(Settings&, engine::CancellationToken) override {
    return engine::Task<bool>::FromResult(true);
  }
  std::optional<LevelConfig> GetLevelConfigForLevel(int levelNumber) override {
    const auto found = records.find(levelNumber);
    return found == records.end() ? std::nullopt : std::optional(found->second);
  }
  [[nodiscard]] int LastRegisteredLevel() const override { return lastRegistered; }

  std::map<int, LevelConfig> records;
  int lastRegistered = 0;
};

class FakeBuiltIn final : public level::IChapterService {
 public:
  void Initialize() override {}
  [[nodiscard]] int TotalLevelCount() const override { return static_cast<int>(levels.size()); }
  // Level n sits at index n - 1; the range check comes first, so 0 and numbers past the end give
  // nothing instead of a bad index.
  std::optional<Game::Configs::LevelConfig> GetLevelConfigForLevel(int n) override {
    return HasConfigForLevel(n) ? std::optional(levels[n - 1]) : std::nullopt;
  }
  // Fixed at false, so when the catalogue says true the answer cannot have come from here.
  [[nodiscard]] bool HasConfigForNextLevel() const override { return false; }
  [[nodiscard]] bool HasConfigForLevel(int n) const override { return n >= 1 && n <= TotalLevelCount(); }

  std::vector<Game::Configs::LevelConfig> levels;
};

class PackLevelCatalogueTest : public ::testing::Test {
 protected:
  PackLevelCatalogueTest() {
    builtIn_->levels = {Level(0), Level(10), Level(20)};
    auto packed = MakeLevelPackRecord(Level(30), 2);
    packed.ContentHash = "packed";
    chapters_->records[2] = packed;
    auto unplayable = MakeLevelPackRecord(Level(40), 3);
    // The layout gets one more line that makes level 3 unplayable, while its record is still
    // found.
    unplayable.Data.LayoutTextCsv += "\nneed_fill,7";
    chapters_->records[3] = unplayable;
    auto viewless = Level(50);
    // The first view id past the valid ones, so level 1 parses but names a view the game does not
    // have.
    viewless.Bottles[1].ViewId = static_cast<std::int32_t>(testing::kBottleViews);
    chapters_->records[1] = MakeLevelPackRecord(viewless, 1);
    chapters_->lastRegistered = 5;
    progression_->realLevel = 4;
  }

  engine::LogCapture log_;
  std::shared_ptr<FakeChapters> chapters_ = std::make_shared<FakeChapters>();
  std::shared_ptr<FakeBuiltIn> builtIn_ = std::make_shared<FakeBuiltIn>();
  std::shared_ptr<test_support::FixedUserProgression> progression_ =
      std::make_shared<test_support::FixedUserProgression>();
  PackLevelCatalogue catalogue_{chapters_, builtIn_, progression_, testing::Validator()};
};

TEST_F(PackLevelCatalogueTest, ServesAPackedLevelAndTheBuiltInOneWhereThePackHasNoneTheGameCanBuild) {
  struct Served {
    int level;
    std::optional<Game::Configs::LevelConfig> expected;
  };
  auto packed = Level(30);
  // A packed level carries the content hash of its record as its Guid.
  packed.Guid = "packed";
  // Levels 1 and 3 have broken packed records and fall back to the built-in ones, each with a log
  // line. Level 4 has neither source, and 0 is no level.
  for (const auto& [level, expected] :
       std::vector<Served>{{1, Level(0)}, {2, packed}, {3, Level(20)}, {4, std::nullopt}, {0, std::nullopt}})
    EXPECT_EQ(catalogue_.GetLevelConfigForLevel(level), expected) << "level " << level;
  EXPECT_TRUE(log_.Contains("Level 3 of its level pack cannot be played"));
  EXPECT_TRUE(log_.Contains("Level 1 of its level pack cannot be played: not playable: Bottles[1].ViewId 4"));
}

TEST_F(PackLevelCatalogueTest, CountsTheLevelsOfTheLoadedPacks) {
  EXPECT_EQ(catalogue_.TotalLevelCount(), 5);
  EXPECT_TRUE(catalogue_.HasConfigForLevel(5));
  EXPECT_FALSE(catalogue_.HasConfigForLevel(6));
  EXPECT_TRUE(catalogue_.HasConfigForNextLevel());
  // Without loaded packs the count falls back to the three built-in levels, and with progress at
  // level 4 there is no next one.
  chapters_->lastRegistered = 0;
  EXPECT_EQ(catalogue_.TotalLevelCount(), 3);
  EXPECT_FALSE(catalogue_.HasConfigForLevel(4));
  EXPECT_FALSE(catalogue_.HasConfigForNextLevel());
}

}  // namespace
}  // namespace meta::chapters
