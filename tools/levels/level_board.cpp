#include "levels/level_board.h"

#include <algorithm>
#include <string>
#include <vector>

#include "puzzle/assembly/level_config_validator.h"

namespace levels {
namespace {

std::string Join(const std::vector<std::string>& problems) {
  std::string text;
  for (const auto& problem : problems) text += (text.empty() ? "" : "; ") + problem;
  return text;
}

std::vector<std::string> FindProblems(const Game::Configs::LevelConfig& level, Goal goal) {
  std::vector<std::string> problems;
  if (goal == Goal::FillNeedFill) {
    problems = puzzle::FindLevelConfigProblems(level);
  } else {
    for (std::size_t b = 0; b < level.Bottles.size(); ++b) {
      const auto& bottle = level.Bottles[b];
      if (bottle.StartColorsId.size() > static_cast<std::size_t>(std::max(bottle.Capacity, 0)))
        problems.push_back("bottle " + std::to_string(b) + " holds more colours than its capacity");
    }
    for (const auto& entry : level.BottlesHiddenColors)
      if (entry.EntityIndex < 0 || entry.EntityIndex >= static_cast<int>(level.Bottles.size()))
        problems.push_back("hidden-colour entry names no bottle: " + std::to_string(entry.EntityIndex));
  }
  if (!level.Orders.ColorOrders.empty()) problems.emplace_back("colour orders are not played by the solver yet");
  if (!level.BottlesFrozen.empty()) problems.emplace_back("frozen bottles are not played by the solver yet");
  if (!level.BottlesPacket.empty()) problems.emplace_back("packet bottles are not played by the solver yet");
  if (!level.BottlesAds.empty()) problems.emplace_back("ad-locked bottles are not played by the solver yet");
  return problems;
}

std::vector<BottleStart> BottlesFromLevel(const Game::Configs::LevelConfig& level) {
  std::vector<BottleStart> bottles;
  bottles.reserve(level.Bottles.size());
  for (const auto& entry : level.Bottles) {
    BottleStart bottle;
    bottle.spec.capacity = entry.Capacity;
    for (const auto color : entry.StartColorsId) bottle.layers.push_back({color, false});
    bottles.push_back(std::move(bottle));
  }
  for (const auto& entry : level.BottlesNeedFill)
    bottles.at(static_cast<std::size_t>(entry.EntityIndex)).spec.needFill = true;
  for (const auto& entry : level.BottlesHiddenColors) {
    auto& layers = bottles.at(static_cast<std::size_t>(entry.EntityIndex)).layers;
    const auto hidden = std::min(layers.size(), static_cast<std::size_t>(std::max(entry.Amount, 0)));
    for (std::size_t i = 0; i < hidden; ++i) layers[i].hidden = true;
  }
  return bottles;
}

}  // namespace

Board BoardFromLevel(const Game::Configs::LevelConfig& level, Goal goal) {
  if (const auto problems = FindProblems(level, goal); !problems.empty()) throw LevelRecordError(Join(problems));
  try {
    return MakeBoard(BottlesFromLevel(level), goal);
  } catch (const std::invalid_argument& error) {
    throw LevelRecordError(error.what());
  }
}

}  // namespace levels
