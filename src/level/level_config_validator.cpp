#include "level/api/level_config_validator.h"

#include <set>

#include <fmt/format.h>

namespace level {
namespace {

std::string JoinProblems(const std::vector<std::string>& problems) {
  std::string text = "Invalid level record:";
  for (const auto& problem : problems) text += "\n- " + problem;
  return text;
}

template <class Entries>
void CheckEntityIndices(const char* list, const Entries& entries, std::size_t bottle_count,
                        std::vector<std::string>& problems) {
  std::set<std::int32_t> seen;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::int32_t index = entries[i].EntityIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= bottle_count)
      problems.push_back(fmt::format("{0}[{1}].EntityIndex {2} names no bottle (Bottles has {3})", list, i, index,
                                     bottle_count));
    else if (!seen.insert(index).second)
      problems.push_back(fmt::format("{0}[{1}].EntityIndex {2} is listed twice", list, i, index));
  }
}

}  // namespace

InvalidLevelConfigError::InvalidLevelConfigError(const std::vector<std::string>& problems)
    : std::invalid_argument(JoinProblems(problems)), problems_(problems) {}

std::vector<std::string> FindLevelConfigProblems(const Game::Configs::LevelConfig& level) {
  std::vector<std::string> problems;
  if (level.Bottles.empty()) problems.emplace_back("Bottles is empty");
  for (std::size_t i = 0; i < level.Bottles.size(); ++i) {
    const auto& bottle = level.Bottles[i];
    if (bottle.Capacity < 1)
      problems.push_back(fmt::format("Bottles[{0}].Capacity {1} is below 1", i, bottle.Capacity));
    else if (bottle.StartColorsId.size() > static_cast<std::size_t>(bottle.Capacity))
      problems.push_back(fmt::format("Bottles[{0}].StartColorsId holds {1} colours for capacity {2}", i,
                                     bottle.StartColorsId.size(), bottle.Capacity));
    for (std::int32_t color : bottle.StartColorsId)
      if (color < 0) problems.push_back(fmt::format("Bottles[{0}].StartColorsId holds colour id {1}", i, color));
    if (bottle.ViewId < 0) problems.push_back(fmt::format("Bottles[{0}].ViewId {1} is negative", i, bottle.ViewId));
  }
  for (std::int32_t color : level.Orders.ColorOrders)
    if (color < 0) problems.push_back(fmt::format("Orders.ColorOrders holds colour id {0}", color));
  if (level.BottlesNeedFill.empty() && level.Orders.ColorOrders.empty())
    problems.emplace_back("BottlesNeedFill is empty on a level without orders: the level cannot be won");

  const std::size_t count = level.Bottles.size();
  CheckEntityIndices("BottlesNeedFill", level.BottlesNeedFill, count, problems);
  CheckEntityIndices("BottlesHiddenColors", level.BottlesHiddenColors, count, problems);
  CheckEntityIndices("BottlesPacket", level.BottlesPacket, count, problems);
  CheckEntityIndices("BottlesFrozen", level.BottlesFrozen, count, problems);
  CheckEntityIndices("BottlesAds", level.BottlesAds, count, problems);
  for (std::size_t i = 0; i < level.BottlesHiddenColors.size(); ++i)
    if (level.BottlesHiddenColors[i].Amount < 0)
      problems.push_back(
          fmt::format("BottlesHiddenColors[{0}].Amount {1} is negative", i, level.BottlesHiddenColors[i].Amount));
  return problems;
}

void ValidateLevelConfig(const Game::Configs::LevelConfig& level) {
  auto problems = FindLevelConfigProblems(level);
  if (!problems.empty()) throw InvalidLevelConfigError(problems);
}

}  // namespace level
