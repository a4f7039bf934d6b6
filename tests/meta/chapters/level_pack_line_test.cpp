/*
 * Checks the text format of level packs: one JSON record per line, each holding a level's layout
 * as CSV. The authored packs are compared with the level assets of the game, and a layout is
 * written and read back. Two tables then edit an authored pack, one with changes CheckLevelPack
 * must accept and one with changes it must refuse with a message saying where and why. The edit
 * helpers split a pack into lines, change one or more of them and join them again, so the rest of
 * the pack stays valid.
 */
#include "meta/chapters/level_pack_line.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <sstream>

#include "chapters_fixture.h"
#include "level/api/level_limits.h"
#include "level/level_asset.h"
#include "meta/chapters/layout_csv.h"

namespace meta::chapters {
namespace {

namespace fs = std::filesystem;
using testing::AuthoredPacks;
using testing::Lines;
using testing::ReadText;
using testing::Validator;

// Both ends of the range are included, so 51 to 100 calls for 50 lines. A refusal leaves here as
// the exception CheckLevelPack throws; a normal return means the pack was accepted.
void Check(const std::string& text, int from, int to) {
  std::istringstream in(text);
  CheckLevelPack(in, from, to, Validator());
}

Game::Configs::LevelConfig BuiltInLevel(int number) {
  return level::LevelAsset::Parse(
             ReadText(fs::path(GLIMO_SOURCE_DIR) / "assets" / "Levels" / fmt::format("Level_{0}.asset", number)))
      .Data;
}

// Ends every line with a line feed, the last one too, so an unedited pack with plain line feeds
// comes back as it was.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

TEST(AuthoredPacks, HoldEveryBuiltInLevelUnderItsNumber) {
  for (const auto& [file, from] : std::vector<std::pair<std::string, int>>{
           {"levels_001_050.txt", 1}, {"levels_051_100.txt", 51}, {"levels_101_150.txt", 101}}) {
    const std::string text = ReadText(AuthoredPacks() / file);
    EXPECT_NO_THROW(Check(text, from, from + 49)) << file;
    const auto lines = Lines(text);
    // Stops the test before the loop below can index past the end of a short pack.
    ASSERT_EQ(lines.size(), 50u) << file;
    for (int k = 0; k < 50; ++k)
      EXPECT_EQ(ToPlayableLevel(ParseLevelPackLine(lines[k]), Validator()), BuiltInLevel(from + k)) << "level " << from + k;
  }
}

TEST(LayoutCsv, KeepsEveryMechanicOfALevel) {
  Game::Configs::LevelConfig level;
  // Gives the three bottles different views, capacities and numbers of colours, one of them with
  // none. Values such as 0.1f have no exact short decimal form, and since the comparison is exact,
  // the text must carry enough digits to restore them.
  level.Bottles = {{{-1.25f, 2.5f, 0.0f}, 1, 4, {0, 11, 3}}, {{0.1f, -3.0f, 0.5f}, 0, 3, {}}, {{2, 2, 0}, 2, 4, {5}}};
  level.Orders.ColorOrders = {3, 0, 11};
  level.BottlesNeedFill = {{1}};
  level.BottlesHiddenColors = {{0, 2}};
  level.BottlesAds = {{2}};
  level.BottlesFrozen = {{1, 3, 7}};
  level.BottlesPacket = {{2, 4}};
  EXPECT_EQ(ParseLayoutCsv(WriteLayoutCsv(level)), level);
}

struct AcceptedCase {
  const char* name;
  std::function<std::string(std::string)> edit;
};

class AcceptedPackTest : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedPackTest, IsAPlayablePack) {
  const std::string text = GetParam().edit(ReadText(AuthoredPacks() / "levels_051_100.txt"));
  EXPECT_NO_THROW(Check(text, 51, 100));
}

INSTANTIATE_TEST_SUITE_P(Table, AcceptedPackTest,
                         ::testing::Values(AcceptedCase{"as_authored", [](std::string text) { return text; }},
                                           AcceptedCase{"no_last_line_feed",
                                                        [](std::string text) {
                                                          // Removes the final line feed, so the last level
                                                          // ends with the end of the text.
                                                          text.pop_back();
                                                          return text;
                                                        }},
                                           AcceptedCase{"crlf_line_ends",
                                                        [](std::string text) {
                                                          std::string crlf;
                                                          // Lines has already taken off the line feed, so each
                                                          // line gets exactly one carriage return and line
                                                          // feed.
                                                          for (const auto& line : Lines(text)) crlf += line + "\r\n";
                                                          return crlf;
                                                        }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Edits line `k` (from 1) of the first authored pack as a record.
std::string EditRecord(int k, const std::function<void(Game::Chapters::Generated::LevelConfig&)>& edit) {
  auto lines = Lines(ReadText(AuthoredPacks() / "levels_001_050.txt"));
  // Parsing and writing again leaves a well-formed record, so the changed value is what the check
  // meets. The `at` calls throw if `k` is outside the pack.
  auto record = ParseLevelPackLine(lines.at(k - 1));
  edit(record);
  lines.at(k - 1) = WriteLevelPackLine(record);
  return JoinLines(lines);
}

// Works on the raw lines, for damage a parsed record cannot express, such as broken JSON, blank
// lines or a wrong number of lines.
std::string EditLines(const std::function<void(std::vector<std::string>&)>& edit) {
  auto lines = Lines(ReadText(AuthoredPacks() / "levels_001_050.txt"));
  edit(lines);
  return JoinLines(lines);
}

struct RefusedCase {
  const char* name;
  std::function<std::string()> pack;
  // A part of the expected message, not the whole of it.
  const char* error;
};

class RefusedPackTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPackTest, NamesWhereAndWhy) {
  const std::string text = GetParam().pack();
  try {
    Check(text, 1, 50);
    // Reached when no exception came. An exception of another type is not caught below and fails
    // the test as well.
    ADD_FAILURE() << "accepted";
  } catch (const LevelPackFormatError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().error), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedPackTest,
    ::testing::Values(
        RefusedCase{"cut_inside_a_line",
                    [] {
                      const std::string text = ReadText(AuthoredPacks() / "levels_001_050.txt");
                      // Takes the first line feed after the middle of the text and keeps 39
                      // characters of the line that follows it. Which line that is depends on the
                      // pack's size, so the expected message names no number.
                      return text.substr(0, text.find('\n', text.size() / 2) + 40);
                    },
                    "not a level record"},
        RefusedCase{"last_lines_missing", [] { return EditLines([](auto& lines) { lines.resize(47); }); },
                    "47 lines for the 50 levels 1 to 50"},
        RefusedCase{"empty_file", [] { return std::string(); }, "0 lines for the 50 levels"},
        RefusedCase{"line_more", [] { return EditLines([](auto& lines) { lines.push_back(lines.back()); }); },
                    "more than the 50 lines"},
        RefusedCase{"broken_line", [] { return EditLines([](auto& lines) { lines[2] = R"({"data":{"v":"1",)"; }); },
                    "line 3 (level 3): not a level record"},
        RefusedCase{"line_longer_than_a_level",
                    [] {
                      return EditLines(
                          [](auto& lines) { lines[4] = std::string(Game::Configs::kMaxLevelTextBytes + 1, ' '); });
                    },
                    "line 5 (level 5): more than the 1048576 bytes a level holds"},
        RefusedCase{"blank_line", [] { return EditLines([](auto& lines) { lines[9].clear(); }); },
                    "line 10 (level 10): empty line"},
        RefusedCase{"member_of_wrong_type",
                    [] { return EditLines([](auto& lines) { lines[0] = R"({"data":{"v":1},"number":"one"})"; }); },
                    "line 1 (level 1): not a level record"},
        RefusedCase{"colour_above_the_palette",
                    [] {
                      return EditRecord(2, [](auto& r) {
                        // The 8 characters replaced are the first match of the colour list, and
                        // its last colour goes from 1 to 12, one past the highest allowed, 11. If
                        // level 2 no longer held this text, `replace` would throw and the test
                        // would fail.
                        r.Data.LayoutTextCsv.replace(r.Data.LayoutTextCsv.find(",0 0 1 1"), 8, ",0 0 1 12");
                      });
                    },
                    "line 2 (level 2): layout row 1: colour 12 is outside 0 to 11"},
        RefusedCase{"negative_colour",
                    [] {
                      return EditRecord(2, [](auto& r) {
                        // Changes the second colour to -1, just below the lowest allowed, 0.
                        r.Data.LayoutTextCsv.replace(r.Data.LayoutTextCsv.find(",0 0 1 1"), 8, ",0 -1 1 1");
                      });
                    },
                    "colour -1 is outside 0 to 11"},
        RefusedCase{"colour_no_number",
                    [] {
                      return EditRecord(2, [](auto& r) {
                        r.Data.LayoutTextCsv.replace(r.Data.LayoutTextCsv.find(",0 0 1 1"), 8, ",0 x 1 1");
                      });
                    },
                    "\"x\" is no number"},
        RefusedCase{"unknown_row", [] { return EditRecord(5, [](auto& r) { r.Data.LayoutTextCsv += "\nportal,1"; }); },
                    "line 5 (level 5): layout row"},
        RefusedCase{
            "row_short_of_fields",
            [] { return EditRecord(1, [](auto& r) { r.Data.LayoutTextCsv = "bottle,0,0,0,0,4\nneed_fill,0"; }); },
            "\"bottle\" takes 6 fields, not 5"},
        RefusedCase{"goal_on_a_missing_bottle",
                    [] { return EditRecord(1, [](auto& r) { r.Data.LayoutTextCsv += "\nneed_fill,9"; }); },
                    "line 1 (level 1): not playable"},
        RefusedCase{"bottle_view_the_game_has_not",
                    [] {
                      return EditRecord(3, [](auto& r) {
                        auto level = ParseLayoutCsv(r.Data.LayoutTextCsv);
                        // View ids run from 0 to 3, so the count itself, 4, is the first id that
                        // names no view.
                        level.Bottles.front().ViewId = static_cast<std::int32_t>(testing::kBottleViews);
                        r.Data.LayoutTextCsv = WriteLayoutCsv(level);
                      });
                    },
                    "line 3 (level 3): not playable: Bottles[0].ViewId 4 names no bottle view (4 authored)"},
        RefusedCase{"level_without_bottles",
                    [] { return EditRecord(1, [](auto& r) { r.Data.LayoutTextCsv.clear(); }); }, "not playable"},
        RefusedCase{"other_layout_version",
                    [] { return EditRecord(4, [](auto& r) { r.Data.LevelEditorVersion = "2"; }); },
                    "line 4 (level 4): layout version \"2\""},
        RefusedCase{"line_of_another_level", [] { return EditRecord(4, [](auto& r) { r.Number = 5; }); },
                    "line 4 (level 4): holds level 5"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace meta::chapters
