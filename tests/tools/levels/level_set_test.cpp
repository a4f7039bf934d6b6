/*
 * Checks the committed level set against the rules, the game replay and the generator that
 * produced it. BuiltInLevels reads the levels with their stored solutions once, and the tests of
 * that name share the result: they check which mechanics appear where, replay and re-solve the
 * levels, and check layout and catalog. The LevelSet tests regenerate levels from a seed and write
 * a set through a faulty file system, and the LevelGenerator tests rate small hand-made levels.
 */
#include "levels/level_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/faulty_file_system.h"
#include "levels/certificate.h"
#include "levels/level_board.h"
#include "levels/level_files.h"
#include "levels/rules.h"

namespace levels {
namespace {

const std::filesystem::path kLevels = GLIMO_LEVELS_DIR;

// Binary mode keeps line endings as they are in the file, which the byte-for-byte comparisons rely
// on.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct StoredLevel {
  Game::Configs::LevelConfig level;
  SolutionRecord solution;
};

// Every level of the committed set with its stored solution.
const std::vector<StoredLevel>& BuiltInLevels() {
  // The files are read on the first call and kept for the rest of the process, so callers get a
  // reference to shared data they must not change.
  static const std::vector<StoredLevel> levels = [] {
    std::vector<StoredLevel> read;
    // Reading stops at the first missing number, so a gap would hide the levels after it; the
    // minimum count asserted in the first test catches a large loss. Level n ends up at index n -
    // 1.
    for (int n = 1; std::filesystem::exists(kLevels / LevelFileName(n)); ++n)
      read.push_back({ReadLevelFile(kLevels / LevelFileName(n)), ReadSolutionFile(kLevels / SolutionFileName(n))});
    return read;
  }();
  return levels;
}

TEST(BuiltInLevels, HoldSixtyNeedFillLevelsThenTheMechanics) {
  ASSERT_GE(BuiltInLevels().size(), 150u);
  for (const auto& [level, solution] : BuiltInLevels()) {
    // Up to kNeedFillLevelCount a level must have need-fill bottles. Past it, a level has them
    // exactly when its goal is to fill them.
    const bool needFill = solution.levelNumber <= kNeedFillLevelCount;
    EXPECT_EQ(level.BottlesNeedFill.empty(), !(needFill || GoalOf(level) == Goal::FillNeedFill))
        << solution.levelNumber;
    EXPECT_NO_THROW(BoardFromLevel(level, GoalOf(level))) << solution.levelNumber;
  }
}

// Each mechanic first appears alone, in its own block, and only later with
// the others; ad-locked bottles start empty, so no level needs a video.
TEST(BuiltInLevels, IntroduceTheMechanicsOneAtATime) {
  struct Uses {
    bool orders, frozen, packet, ads;
    bool operator==(const Uses&) const = default;
  };
  // Reduces a level to four flags, so a block can be compared in one step and an unexpected
  // mechanic fails it just as a missing one does.
  const auto uses = [](const Game::Configs::LevelConfig& level) {
    return Uses{!level.Orders.ColorOrders.empty(), !level.BottlesFrozen.empty(), !level.BottlesPacket.empty(),
                !level.BottlesAds.empty()};
  };
  // The blocks follow one another without a gap up to kMixedFirstLevel - 1. Orders stay on in the
  // frozen and packet blocks, where they serve as the goal, and are off in the ad block.
  const struct {
    int first, last;
    Uses only;
  } blocks[] = {
      {1, kOrdersFirstLevel - 1, {false, false, false, false}},
      {kOrdersFirstLevel, kFrozenFirstLevel - 1, {true, false, false, false}},
      {kFrozenFirstLevel, kPacketFirstLevel - 1, {true, true, false, false}},
      {kPacketFirstLevel, kAdsFirstLevel - 1, {true, false, true, false}},
      {kAdsFirstLevel, kMixedFirstLevel - 1, {false, false, false, true}},
  };
  const auto& levels = BuiltInLevels();
  for (const auto& block : blocks)
    for (int n = block.first; n <= block.last; ++n)
      EXPECT_EQ(uses(levels.at(static_cast<std::size_t>(n - 1)).level), block.only) << "level " << n;
  int mixed = 0;
  bool repeatedOrder = false;
  for (const auto& [level, solution] : levels) {
    const auto used = uses(level);
    // The flags add up as 0 or 1, so a level counts as mixed when it lies in the last part and
    // uses at least two of the four.
    mixed += solution.levelNumber >= kMixedFirstLevel && used.orders + used.frozen + used.packet + used.ads >= 2;
    for (const auto& entry : level.BottlesAds)
      EXPECT_TRUE(level.Bottles.at(static_cast<std::size_t>(entry.EntityIndex)).StartColorsId.empty())
          << solution.levelNumber;
    const auto& orders = level.Orders.ColorOrders;
    // A set drops repeats: orders 4, 4, 7 give a set of two against three orders, so a colour is
    // asked for twice.
    repeatedOrder = repeatedOrder || std::set<int>(orders.begin(), orders.end()).size() < orders.size();
  }
  EXPECT_GE(mixed, 10);
  EXPECT_TRUE(repeatedOrder) << "no order level asks for a colour twice";
}

TEST(BuiltInLevels, EveryStoredSolutionWinsInTheGame) {
  for (const auto& [level, solution] : BuiltInLevels()) {
    SCOPED_TRACE("level " + std::to_string(solution.levelNumber));
    EXPECT_EQ(solution.guid, level.Guid);
    // Ties the stored figure to the stored moves; whether a shorter solution exists is checked in
    // the next test.
    EXPECT_EQ(static_cast<int>(solution.moves.size()), solution.difficulty.optimalMoves);
    const auto certificate = ReplayInGame(level, GoalOf(level), solution.moves);
    EXPECT_TRUE(certificate.won) << certificate.failure;
  }
}

TEST(BuiltInLevels, StoredLengthsAreOptimalAndNoLevelStartsComplete) {
  for (const auto& [level, solution] : BuiltInLevels()) {
    SCOPED_TRACE("level " + std::to_string(solution.levelNumber));
    const Board board = BoardFromLevel(level, GoalOf(level));
    const Rules rules(board.puzzle);
    // A bottle counts as complete when it is filled to capacity and shows a single colour. Both
    // halves are needed, since a full bottle of mixed colours is a normal start.
    for (int b = 0; b < board.puzzle.bottleCount(); ++b)
      EXPECT_FALSE(rules.Count(board.start, b) == board.puzzle.bottles()[static_cast<std::size_t>(b)].capacity &&
                   rules.IsSingleVisibleColor(board.start, b))
          << "bottle " << b;
    // Solves from scratch in optimal mode, because a replay shows that the stored pours win but
    // not that fewer would fail to.
    const auto solved = Solve(board, {.mode = SearchMode::Optimal});
    ASSERT_EQ(solved.outcome, Outcome::Solved);
    EXPECT_EQ(static_cast<int>(solved.moves.size()), solution.difficulty.optimalMoves);
  }
}

TEST(BuiltInLevels, FirstLevelSuitsTheTwoPourTutorial) {
  ASSERT_FALSE(BuiltInLevels().empty());
  const auto& [level, solution] = BuiltInLevels().front();
  EXPECT_EQ(level, [] {
    auto expected = TutorialLevel();
    FinishRecord(expected);
    return expected;
  }());
  ASSERT_EQ(solution.moves.size(), 2u);
  // Both pours go into the need-fill bottle, from two different bottles.
  const int needFill = level.BottlesNeedFill.at(0).EntityIndex;
  EXPECT_EQ(solution.moves[0].to, needFill);
  EXPECT_EQ(solution.moves[1].to, needFill);
  EXPECT_NE(solution.moves[0].from, solution.moves[1].from);
}

TEST(BuiltInLevels, HiddenLayersOnlyAfterTheFirstLevelsAndDifficultyRises) {
  const auto& levels = BuiltInLevels();
  // The indexing below does not check bounds, so a short set has to stop the test here.
  ASSERT_GE(levels.size(), 60u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(levels[i].level.BottlesHiddenColors.empty()) << i + 1;
  // The mean optimal length of each block of ten need-fill levels rises.
  double previous = 0;
  // Blocks are levels 1 to 10, 11 to 20 and so on; the condition leaves out a last block with
  // fewer than ten. Single levels may be easier than the one before, as long as the means rise.
  for (std::size_t block = 0; block + 10 <= static_cast<std::size_t>(kNeedFillLevelCount); block += 10) {
    double sum = 0;
    for (std::size_t i = block; i < block + 10; ++i) sum += levels[i].solution.difficulty.optimalMoves;
    EXPECT_GT(sum / 10, previous) << "levels " << block + 1 << " to " << block + 10;
    previous = sum / 10;
  }
}

TEST(BuiltInLevels, EachMechanicStartsEasyAndGrowsWithinItsBlock) {
  const auto& levels = BuiltInLevels();
  // Takes a level number counted from 1, not an index.
  const auto length = [&](int n) {
    return levels.at(static_cast<std::size_t>(n - 1)).solution.difficulty.optimalMoves;
  };
  for (const auto [first, last] :
       {std::pair{kOrdersFirstLevel, kFrozenFirstLevel - 1}, std::pair{kFrozenFirstLevel, kPacketFirstLevel - 1},
        std::pair{kPacketFirstLevel, kAdsFirstLevel - 1}}) {
    // Only the two ends of a block are compared, so the lengths between them may go up and down.
    EXPECT_LT(length(first), length(last)) << "levels " << first << " to " << last;
    // A new mechanic also has to start easier than the last need-fill level, which gives the
    // player a rest when the rules change.
    EXPECT_LT(length(first), length(kNeedFillLevelCount)) << "level " << first;
  }
}

TEST(BuiltInLevels, BottlesStandInRowsThatFitAPortraitScreen) {
  for (const auto& [level, solution] : BuiltInLevels()) {
    SCOPED_TRACE("level " + std::to_string(solution.levelNumber));
    // Sorted by rising y, so the last entry is the top row.
    std::map<float, int> rows;
    // Starting from 0 does not hide a board that is off centre: with x from 1 to 3, minX stays 0
    // while maxX is 3, and the symmetry check below fails.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const auto& bottle : level.Bottles) {
      ++rows[bottle.Position.y];
      minX = std::min(minX, bottle.Position.x);
      maxX = std::max(maxX, bottle.Position.x);
      minY = std::min(minY, bottle.Position.y);
      maxY = std::max(maxY, bottle.Position.y);
    }
    for (const auto& [y, count] : rows) EXPECT_LE(count, 5) << "row at " << y;
    // The need-fill bottles stand alone in the top row.
    for (const auto& entry : level.BottlesNeedFill)
      EXPECT_EQ(level.Bottles.at(static_cast<std::size_t>(entry.EntityIndex)).Position.y, maxY);
    // The loop above puts each need-fill bottle in the top row; equal counts then show that no
    // other bottle stands there.
    if (!level.BottlesNeedFill.empty())
      EXPECT_EQ(rows.rbegin()->second, static_cast<int>(level.BottlesNeedFill.size()));
    EXPECT_FLOAT_EQ(minX, -maxX);
    EXPECT_FLOAT_EQ(minY, -maxY);
  }
}

TEST(BuiltInLevels, CatalogListsEveryLevelUnderTheLevelLabel) {
  const auto catalog = nlohmann::json::parse(ReadAll(kLevels / std::string(kCatalogFileName)));
  const auto& locations = catalog.at("locations");
  ASSERT_EQ(locations.size(), BuiltInLevels().size());
  for (std::size_t i = 0; i < locations.size(); ++i) {
    const auto& location = locations[i];
    const std::string key = location.at("key");
    // Entries must come in level order. With ".asset" in the pattern, Level_1 does not match the
    // key of Level_10.
    EXPECT_NE(key.find("Level_" + std::to_string(i + 1) + ".asset"), std::string::npos);
    EXPECT_EQ(location.at("type"), "LevelAsset");
    EXPECT_EQ(location.at("labels"), nlohmann::json::array({"Level"}));
    // Catalog paths start at the parent of the levels folder, so they include that folder's own
    // name.
    EXPECT_TRUE(std::filesystem::exists(kLevels.parent_path() / location.at("path").get<std::string>())) << key;
  }
}

// The generator is deterministic for a seed: the first levels come out the
// same twice and match the committed files, byte for byte.
TEST(LevelSet, GeneratesTheCommittedLevelsFromTheFixedSeed) {
  LevelSetOptions options;
  // Eight levels keep the test short; the seed stays at its default, which has to be the one the
  // committed files came from.
  options.firstLevels = 8;
  const auto first = BuildLevelSet(options);
  const auto second = BuildLevelSet(options);
  ASSERT_EQ(first.size(), 8u);
  ASSERT_EQ(second.size(), 8u);
  for (std::size_t i = 0; i < first.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    EXPECT_EQ(first[i].level, second[i].level) << number;
    EXPECT_EQ(first[i].solution, second[i].solution) << number;
    // The committed files end with a newline that LevelAssetText does not write, so it is added
    // before comparing.
    EXPECT_EQ(LevelAssetText(first[i].level) + "\n", ReadAll(kLevels / LevelFileName(number))) << number;
    EXPECT_EQ(SolutionText({number, first[i].level.Guid, first[i].solution, first[i].difficulty}) + "\n",
              ReadAll(kLevels / SolutionFileName(number)))
        << number;
  }
}

TEST(LevelSet, ADifferentSeedDealsDifferentLevels) {
  LevelSetOptions options;
  options.firstLevels = 8;
  const auto builtIn = BuildLevelSet(options);
  options.seed = kBuiltInSeed + 1;
  const auto other = BuildLevelSet(options);
  ASSERT_EQ(other.size(), builtIn.size());
  // The tutorial level is fixed; the dealt ones are not.
  EXPECT_EQ(other[0].level, builtIn[0].level);
  int differing = 0;
  // Compares the bottles alone, from the second level on. One difference is enough, as two seeds
  // may happen to deal the same bottles somewhere.
  for (std::size_t i = 1; i < other.size(); ++i) differing += other[i].level.Bottles != builtIn[i].level.Bottles;
  EXPECT_GT(differing, 0);
}

TEST(LevelGenerator, RejectsLevelsThatCannotBeWonOrStartComplete) {
  LevelGenerator generator(1);
  std::string rejection;
  Game::Configs::LevelConfig tooFew;
  tooFew.Bottles.resize(3);
  // Three 0s and three 1s in all: neither colour has the four layers that the need-fill bottle
  // takes.
  tooFew.Bottles[0].StartColorsId = {0, 1, 0};
  tooFew.Bottles[1].StartColorsId = {1, 0, 1};
  tooFew.Bottles[2].StartColorsId.clear();
  tooFew.BottlesNeedFill.push_back({2});
  EXPECT_FALSE(generator.Evaluate(tooFew, &rejection));
  EXPECT_EQ(rejection, "unsolvable");

  auto complete = tooFew;
  // Four 1s make a complete bottle before the first pour. With only two 0s left the level cannot
  // be won either, so the expected text also shows that the start is judged ahead of solvability.
  complete.Bottles[0].StartColorsId = {1, 1, 1, 1};
  complete.Bottles[1].StartColorsId = {0, 0};
  EXPECT_FALSE(generator.Evaluate(complete, &rejection));
  EXPECT_EQ(rejection, "starts with a bottle already complete");
}

TEST(LevelGenerator, MeasuresTheFewestEmptyBottlesThatStillSolve) {
  LevelGenerator generator(1);
  // Needs no empty bottle: the two runs of 0 go straight in.
  Game::Configs::LevelConfig direct;
  direct.Bottles.resize(4);
  direct.Bottles[0].StartColorsId = {1, 0, 0};
  direct.Bottles[1].StartColorsId = {1, 0, 0};
  direct.Bottles[2].StartColorsId.clear();
  direct.Bottles[3].StartColorsId.clear();
  direct.Bottles[3].ViewId = 1;
  direct.BottlesNeedFill.push_back({3});
  // Bottle 2 is empty but not needed: 0 -> 3 and 1 -> 3 bring two 0s each into the need-fill
  // bottle, hence 0 empty bottles and 2 pours.
  const auto easy = generator.Evaluate(direct);
  ASSERT_TRUE(easy);
  EXPECT_EQ(easy->difficulty.fewestEmptyBottles, 0);
  EXPECT_EQ(easy->difficulty.optimalMoves, 2);

  // Each pair of 0s lies under a colour of its own that needs somewhere to
  // go first.
  auto buried = direct;
  buried.Bottles[0].StartColorsId = {0, 0, 1};
  buried.Bottles[1].StartColorsId = {0, 0, 2};
  // The 1 goes to the empty bottle (0 -> 2), its 0s to the need-fill bottle (0 -> 3), the 2 into
  // bottle 0, now empty (1 -> 0), and the last 0s follow (1 -> 3). That makes 4 pours with one
  // empty bottle, since bottle 0 is used again.
  const auto hard = generator.Evaluate(buried);
  ASSERT_TRUE(hard);
  EXPECT_EQ(hard->difficulty.fewestEmptyBottles, 1);
  EXPECT_EQ(hard->difficulty.optimalMoves, 4);
}

// A kill or a full disk during generate-set leaves each file old or new.
TEST(LevelSet, IsWrittenThroughTheAtomicSavePath) {
  const std::filesystem::path source = GLIMO_LEVELS_DIR;
  // The difficulty stays at its defaults, because the test compares just the file names and the
  // level text.
  const GeneratedLevel first{
      ReadLevelFile(source / LevelFileName(1)), ReadSolutionFile(source / SolutionFileName(1)).moves, {}};
  // Has to exist before the first write, as the calls below do not take it as an argument and are
  // still recorded and failed by it.
  engine::testing::FaultyFileSystem files;
  const std::filesystem::path folder = "/generated/Levels";
  WriteLevelSet(folder, "Levels", {first});
  const std::vector<std::filesystem::path> written{folder / LevelFileName(1), folder / SolutionFileName(1),
                                                   folder / kCatalogFileName};
  // The order matters: the catalog is put in place last, so an interrupted run does not leave a
  // new catalog ahead of the files it lists.
  EXPECT_EQ(files.renamed_to(), written);
  EXPECT_EQ(engine::ReadWholeFile(folder / LevelFileName(1)), LevelAssetText(first.level) + "\n");

  files.FailNth(engine::testing::FaultyFileSystem::Call::Sync, 1);
  // A failed sync must surface as an exception; if it were swallowed, the caller would take the
  // set for saved.
  EXPECT_THROW(WriteLevelSet(folder, "Levels", {first}), std::filesystem::filesystem_error);
  files.Crash();
  // Both writes carry the same text, so this catches a level file that is missing, empty or cut
  // short after the failed write and the crash.
  EXPECT_EQ(engine::ReadWholeFile(folder / LevelFileName(1)), LevelAssetText(first.level) + "\n");
}

}  // namespace
}  // namespace levels
