/*
 * Checks a level record and collects what is wrong as readable texts instead of stopping at the
 * first problem. FindLevelRecordProblems covers structure and ranges, FindLevelConfigProblems adds
 * a test that the level can be won, and FindViewIdProblems compares view ids with the number of
 * views the caller has. LevelConfigValidator joins the last two, and its Validate turns a
 * non-empty list into an exception. The record itself is only read.
 */
#include "level/api/level_config_validator.h"

#include <cmath>
#include <iterator>
#include <set>

#include <fmt/format.h>

#include "level/api/level_limits.h"

namespace level {
namespace {

std::string JoinProblems(const std::vector<std::string>& problems) {
  std::string text = "Invalid level record:";
  for (const auto& problem : problems) text += "\n- " + problem;
  return text;
}

// Works for any list whose entries have an EntityIndex. The seen set belongs to one call, so a
// bottle may appear in two different lists, but only once in each.
template <class Entries>
void CheckEntityIndices(const char* list, const Entries& entries, std::size_t bottle_count,
                        std::vector<std::string>& problems) {
  std::set<std::int32_t> seen;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::int32_t index = entries[i].EntityIndex;
    // With 5 bottles, indices 0 to 4 pass. An index out of range never enters the set, so it is
    // reported as naming no bottle and not also as a duplicate. If index 2 occurs three times, the
    // second and third entries are reported.
    if (index < 0 || static_cast<std::size_t>(index) >= bottle_count)
      problems.push_back(
          fmt::format("{0}[{1}].EntityIndex {2} names no bottle (Bottles has {3})", list, i, index, bottle_count));
    else if (!seen.insert(index).second)
      problems.push_back(fmt::format("{0}[{1}].EntityIndex {2} is listed twice", list, i, index));
  }
}

// The amount callable picks the value to test, since the lists name that field differently; the
// field argument is only the name shown in the message. Zero and kMaxLevelAmount itself are both
// accepted.
template <class Entries, class Amount>
void CheckAmounts(const char* list, const char* field, const Entries& entries, Amount amount,
                  std::vector<std::string>& problems) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::int32_t value = amount(entries[i]);
    if (value < 0)
      problems.push_back(fmt::format("{0}[{1}].{2} {3} is negative", list, i, field, value));
    else if (value > Game::Configs::kMaxLevelAmount)
      problems.push_back(
          fmt::format("{0}[{1}].{2} {3} is above {4}", list, i, field, value, Game::Configs::kMaxLevelAmount));
  }
}

void CheckPosition(std::size_t index, const engine::Vector3& position, std::vector<std::string>& problems) {
  for (const float coordinate : {position.x, position.y, position.z}) {
    // The finiteness test is needed beside the range test: a NaN compares false with any limit and
    // would otherwise pass.
    if (!std::isfinite(coordinate) || std::abs(coordinate) > Game::Configs::kMaxLayoutCoordinate) {
      problems.push_back(fmt::format("Bottles[{0}].Position ({1}, {2}, {3}) lies outside the layout (within {4})",
                                     index, position.x, position.y, position.z, Game::Configs::kMaxLayoutCoordinate));
      // The message already shows all three coordinates, so one report per bottle is enough even
      // when several are out of range.
      return;
    }
  }
}

}  // namespace

// The joined text becomes what(), while the separate list is kept for callers that want the
// problems one by one.
InvalidLevelConfigError::InvalidLevelConfigError(const std::vector<std::string>& problems)
    : std::invalid_argument(JoinProblems(problems)), problems_(problems) {}

std::vector<std::string> FindLevelRecordProblems(const Game::Configs::LevelConfig& level) {
  using namespace Game::Configs;
  std::vector<std::string> problems;
  // An empty list does not end the check: the later loops run over nothing, and any entry in the
  // bottle lists is then reported as naming no bottle.
  if (level.Bottles.empty()) problems.emplace_back("Bottles is empty");
  if (level.Bottles.size() > kMaxLevelBottles) {
    // Each bottle is checked below; past the bound that alone is the answer.
    problems.push_back(fmt::format("Bottles holds {0} bottles, more than {1}", level.Bottles.size(), kMaxLevelBottles));
    // Ends early so that the work and the number of messages stay bounded for an oversized record.
    return problems;
  }
  if (level.Orders.ColorOrders.size() > kMaxColorOrders)
    problems.push_back(fmt::format("Orders.ColorOrders holds {0} orders, more than {1}",
                                   level.Orders.ColorOrders.size(), kMaxColorOrders));
  for (std::size_t i = 0; i < level.Bottles.size(); ++i) {
    const auto& bottle = level.Bottles[i];
    CheckPosition(i, bottle.Position, problems);
    // The colour count is compared only once Capacity is known to lie in 1 to kMaxBottleCapacity,
    // so the cast to size_t never sees a negative value. Capacity 4 with 4 start colours passes
    // and with 5 is reported, while capacity -1 yields only the "below 1" message.
    if (bottle.Capacity < 1)
      problems.push_back(fmt::format("Bottles[{0}].Capacity {1} is below 1", i, bottle.Capacity));
    else if (bottle.Capacity > kMaxBottleCapacity)
      problems.push_back(fmt::format("Bottles[{0}].Capacity {1} is above {2}", i, bottle.Capacity, kMaxBottleCapacity));
    else if (bottle.StartColorsId.size() > static_cast<std::size_t>(bottle.Capacity))
      problems.push_back(fmt::format("Bottles[{0}].StartColorsId holds {1} colours for capacity {2}", i,
                                     bottle.StartColorsId.size(), bottle.Capacity));
    for (std::int32_t color : bottle.StartColorsId)
      if (color < 0) problems.push_back(fmt::format("Bottles[{0}].StartColorsId holds colour id {1}", i, color));
    // Only the sign can be judged here, because the number of views is not part of the record; the
    // upper limit is tested in FindViewIdProblems.
    if (bottle.ViewId < 0) problems.push_back(fmt::format("Bottles[{0}].ViewId {1} is negative", i, bottle.ViewId));
  }
  for (std::int32_t color : level.Orders.ColorOrders)
    if (color < 0) problems.push_back(fmt::format("Orders.ColorOrders holds colour id {0}", color));

  const std::size_t count = level.Bottles.size();
  CheckEntityIndices("BottlesNeedFill", level.BottlesNeedFill, count, problems);
  CheckEntityIndices("BottlesHiddenColors", level.BottlesHiddenColors, count, problems);
  CheckEntityIndices("BottlesPacket", level.BottlesPacket, count, problems);
  CheckEntityIndices("BottlesFrozen", level.BottlesFrozen, count, problems);
  CheckEntityIndices("BottlesAds", level.BottlesAds, count, problems);
  CheckAmounts(
      "BottlesHiddenColors", "Amount", level.BottlesHiddenColors, [](const auto& entry) { return entry.Amount; },
      problems);
  CheckAmounts(
      "BottlesFrozen", "AmountToUnlock", level.BottlesFrozen, [](const auto& entry) { return entry.AmountToUnlock; },
      problems);
  CheckAmounts(
      "BottlesPacket", "AmountToUnlock", level.BottlesPacket, [](const auto& entry) { return entry.AmountToUnlock; },
      problems);
  return problems;
}

std::vector<std::string> FindLevelConfigProblems(const Game::Configs::LevelConfig& level) {
  std::vector<std::string> problems = FindLevelRecordProblems(level);
  // Each of these two lists gives the level a goal, so with both empty there is nothing to
  // complete. A level without bottles is skipped, as the record check has already reported it.
  if (!level.Bottles.empty() && level.BottlesNeedFill.empty() && level.Orders.ColorOrders.empty())
    problems.emplace_back("BottlesNeedFill is empty on a level without orders: the level cannot be won");
  return problems;
}

std::vector<std::string> FindViewIdProblems(const Game::Configs::LevelConfig& level, std::size_t viewCount) {
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < level.Bottles.size(); ++i) {
    const std::int32_t view = level.Bottles[i].ViewId;
    // Negative ids are passed over because the record check reports them, which avoids two
    // messages for one fault. With a viewCount of 3, id 2 passes and id 3 is reported; with 0,
    // every id from zero up is reported.
    if (view >= 0 && static_cast<std::size_t>(view) >= viewCount)
      problems.push_back(
          fmt::format("Bottles[{0}].ViewId {1} names no bottle view ({2} authored)", i, view, viewCount));
  }
  return problems;
}

std::vector<std::string> LevelConfigValidator::FindProblems(const Game::Configs::LevelConfig& level) const {
  std::vector<std::string> problems = FindLevelConfigProblems(level);
  std::vector<std::string> views = FindViewIdProblems(level, bottleViewCount_);
  // The strings are moved, not copied, and views is not used afterwards. Record problems come
  // first in the result, view problems last.
  problems.insert(problems.end(), std::make_move_iterator(views.begin()), std::make_move_iterator(views.end()));
  return problems;
}

// Returns normally only for an empty list; otherwise the exception carries all the problems found,
// so an author can correct them in one pass.
void LevelConfigValidator::Validate(const Game::Configs::LevelConfig& level) const {
  if (auto problems = FindProblems(level); !problems.empty()) throw InvalidLevelConfigError(problems);
}

}  // namespace level
