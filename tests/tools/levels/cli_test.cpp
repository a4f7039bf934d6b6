/*
 * Drives the command line through RunCli with string streams, so exit codes and printed text are
 * checked without starting a process. The fixture gives each test a folder of its own, where level
 * and solution files are written before a command reads them. The exit codes keep four results
 * apart: success, a negative answer such as an unsolvable level, a spent search budget, and input
 * that could not be used.
 */
#include "levels/cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "level/level_config_json.h"
#include "levels/level_files.h"
#include "tools/levels/board_builder.h"

namespace levels {
namespace {

class LevelsCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the test's name, so tests of this fixture that run at the same time in
    // separate processes do not overwrite each other's files.
    folder_ = std::filesystem::temp_directory_path() /
              ("levels_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Write(const std::string& name, const std::string& text) {
    const auto path = folder_ / name;
    // The temporary stream is closed at the end of this statement, so the text is on file before
    // the path is handed to a command.
    std::ofstream(path) << text;
    return path.string();
  }
  std::string WriteLevel(const std::vector<std::string>& bottles) {
    // The file name is fixed: a second call in the same test replaces the first level, and both
    // returned paths then name the new one.
    return Write("level.asset", LevelAssetText(testing::MakeTestLevel(bottles)));
  }

  int Run(std::vector<std::string> args) {
    // Both streams are emptied first, so an expectation sees the output of the latest run and
    // cannot match text left by an earlier one.
    out_.str("");
    err_.str("");
    return RunCli(args, out_, err_);
  }

  std::filesystem::path folder_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(LevelsCli, HelpDescribesEveryCommand) {
  ASSERT_EQ(Run({"--help"}), kExitOk);
  for (const char* command : {"print", "solve", "certify", "generate-set", "check-set"})
    EXPECT_NE(out_.str().find(command), std::string::npos) << command;
  // Without arguments the usage text goes to the error stream with a usage exit code, while a
  // requested --help goes to the output stream and succeeds.
  EXPECT_EQ(Run({}), kExitUsage);
  EXPECT_NE(err_.str().find("Usage"), std::string::npos);
}

TEST_F(LevelsCli, BadArgumentsAreRefusedWithAReason) {
  // A sound level file, so that the cases below that name it can fail only because of their
  // options.
  const std::string level = WriteLevel({"1 0 0", "1 0 0", "*"});
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"frobnicate"}, "unknown command 'frobnicate'"},
      {{"solve"}, "usage: levels solve"},
      {{"solve", level, "--mode", "fast"}, "bad value for --mode: 'fast'"},
      {{"solve", level, "--goal", "win"}, "bad value for --goal: 'win'"},
      {{"solve", level, "--max-states", "12x"}, "bad value for --max-states: '12x'"},
      {{"solve", level, "--max-states", "0"}, "bad value for --max-states: '0'"},
      {{"solve", level, "--time-ms"}, "--time-ms needs a value"},
      {{"solve", level, "--fast"}, "unknown option --fast"},
      {{"certify", level}, "usage: levels certify"},
      {{"generate-set", "--count", "-1"}, "bad value for --count: '-1'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), kExitUsage) << c.message;
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
  }
}

TEST_F(LevelsCli, BadRecordsAreRefusedWithAReason) {
  // One bottle here and 64 from the loop make 65, one more than a board may have. The need-fill
  // entry is valid, so the count is what gets refused.
  std::string many_bottles = R"({"Data": {"Bottles": [{})";
  for (int i = 1; i < 65; ++i) many_bottles += ", {}";
  many_bottles += R"(], "BottlesNeedFill": [{"EntityIndex": 0}]}})";
  // The options let a case pick another goal. The last two cases strain the reader itself: 100000
  // nested arrays, and a Guid of 2 << 20 = 2097152 characters, which exceeds the limit on file
  // size.
  const struct {
    std::string text;
    const char* message;
    std::vector<std::string> options;
  } cases[] = {
      {"{ not json", "not JSON", {}},
      {"[1, 2]", "not a level record", {}},
      {R"({"Data": {"Bottles": [{"Capacity": "four"}]}})", "Capacity", {}},
      {R"({"Data": {"Bottles": [{"StartColorsId": [0]}], "BottlesNeedFill": [{"EntityIndex": 3}]}})", "3", {}},
      {R"({"Data": {"Bottles": [{"StartColorsId": [0, 0, 0, 0, 0]}, {"StartColorsId": []}],
                    "BottlesNeedFill": [{"EntityIndex": 1}]}})",
       "capacity 4",
       {}},
      // The sort goal does not play need-fill bottles, but its record must still be sound.
      {R"({"Data": {"Bottles": [{"StartColorsId": [0]}], "BottlesNeedFill": [{"EntityIndex": 3}]}})",
       "BottlesNeedFill[0].EntityIndex 3 names no bottle",
       {"--goal", "sort"}},
      {many_bottles, "more than 64", {}},
      {R"({"Data": {"Bottles": [{"Capacity": 2147483647}], "BottlesNeedFill": [{"EntityIndex": 0}]}})", "above 64", {}},
      {R"({"Data": {"Bottles": [{}, {}], "BottlesNeedFill": [{"EntityIndex": 0}],
                    "BottlesFrozen": [{"EntityIndex": 1, "AmountToUnlock": -5}]}})",
       "BottlesFrozen[0].AmountToUnlock -5 is negative",
       {}},
      {R"({"Data": {"Bottles": [{}, {}], "BottlesNeedFill": [{"EntityIndex": 0}],
                    "BottlesFrozen": [{"EntityIndex": 1, "AmountToUnlock": 2147483647}]}})",
       "BottlesFrozen[0].AmountToUnlock 2147483647 is above 64",
       {}},
      {std::string(100000, '[') + std::string(100000, ']'), "nested too deep", {}},
      {R"({"Data": {"Guid": ")" + std::string(2 << 20, 'a') + R"("}})", "bytes, more than", {}},
  };
  for (const auto& c : cases) {
    const std::string file = Write("bad.asset", c.text);
    std::vector<std::string> args{"solve", file};
    args.insert(args.end(), c.options.begin(), c.options.end());
    // Failure output is cut short because a case's text can run to two million characters.
    EXPECT_EQ(Run(args), kExitUsage) << c.text.substr(0, 200);
    EXPECT_NE(err_.str().find("bad level file"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str().substr(0, 500);
  }
  // A file that does not exist is a usage error too, not a failed solve.
  EXPECT_EQ(Run({"print", (folder_ / "missing.asset").string()}), kExitUsage);
  EXPECT_NE(err_.str().find("cannot be read"), std::string::npos);
}

TEST_F(LevelsCli, SolvesAndShowsTheSolution) {
  const std::string level = WriteLevel({"1 0 0", "1 0 0", "*"});
  ASSERT_EQ(Run({"solve", level, "--show"}), kExitOk) << err_.str();
  // Pour 0 -> 2 moves the two 0s lying on top of the 1, and 1 -> 2 adds the other two, which fills
  // the need-fill bottle to its capacity of 4.
  EXPECT_NE(out_.str().find("2 pours: 0->2 1->2"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("pour 2: 1 -> 2 (2 layers)"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("  2 | 0 0 0 0 | need-fill completed"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("won"), std::string::npos);
}

TEST_F(LevelsCli, ReportsUnsolvableAndSpentBudgetApart) {
  // There are three 0s and three 1s, so neither colour can fill a need-fill bottle of capacity 4,
  // whatever the pours.
  const std::string unsolvable = WriteLevel({"0 1 0", "1 0 1", "", "*"});
  EXPECT_EQ(Run({"solve", unsolvable}), kExitFailed);
  EXPECT_NE(out_.str().find("unsolvable"), std::string::npos);

  // This overwrites the file that `unsolvable` names as well, so the run above has to come first.
  const std::string hard = WriteLevel({"0 1 2 3", "3 2 1 0", "1 3 0 2", "2 0 3 1", "", "*"});
  // Each colour has its four layers here, but two states are too few to find a solution or rule
  // one out. The separate exit code keeps "not known" from being read as "unsolvable".
  EXPECT_EQ(Run({"solve", hard, "--max-states", "2"}), kExitBudgetExceeded);
  EXPECT_NE(out_.str().find("budget exceeded"), std::string::npos);
}

TEST_F(LevelsCli, PrintsABoardWithHiddenLayers) {
  const std::string level = WriteLevel({"1h 2h 3", "", "*"});
  ASSERT_EQ(Run({"print", level}), kExitOk) << err_.str();
  // Layers print from the bottom up, "?" marks a hidden one and dots stand for free places: three
  // layers in a bottle of capacity 4 leave one dot.
  EXPECT_EQ(out_.str(), "  0 | 1? 2? 3 . |\n  1 | . . . . |\n  2 | . . . . | need-fill\n");
}

TEST_F(LevelsCli, CertifiesAStoredSolutionAndRefusesAWrongOne) {
  const std::string level = WriteLevel({"1 0 0", "1 0 0", "*"});
  const std::string good = Write("good.json", SolutionText({1, "", {{0, 2}, {1, 2}}, {}}));
  EXPECT_EQ(Run({"certify", level, good}), kExitOk) << err_.str();
  EXPECT_NE(out_.str().find("certified"), std::string::npos);
  // The file is well formed but its pour leaves the need-fill bottle, so the command fails with a
  // verdict and not with a usage error.
  const std::string bad = Write("bad.json", SolutionText({1, "", {{2, 0}}, {}}));
  EXPECT_EQ(Run({"certify", level, bad}), kExitFailed);
  EXPECT_NE(out_.str().find("not certified: pour 1 (2 -> 0) is refused"), std::string::npos) << out_.str();
  // A move with one number has no target bottle, so the file is refused while it is read and no
  // replay takes place.
  const std::string broken = Write("broken.json", R"({"level": 1, "guid": "", "moves": [[0]]})");
  EXPECT_EQ(Run({"certify", level, broken}), kExitUsage);
  EXPECT_NE(err_.str().find("bad level file"), std::string::npos) << err_.str();
}

TEST_F(LevelsCli, ChecksTheBuiltInSet) {
  ASSERT_EQ(Run({"check-set", GLIMO_LEVELS_DIR}), kExitOk) << out_.str() << err_.str();
  EXPECT_NE(out_.str().find("levels, "), std::string::npos);
  // SetUp left this folder empty; a set without levels has to fail, or a mistyped path would pass
  // as a good set.
  EXPECT_EQ(Run({"check-set", folder_.string()}), kExitFailed);
  EXPECT_NE(out_.str().find("no levels"), std::string::npos);
}

}  // namespace
}  // namespace levels
