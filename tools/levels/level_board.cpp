/*
 * Turns a level record into the solver's board, refusing records the solver would play differently
 * from the game. BoardFromLevel first lets FindProblems collect every complaint and throws them as
 * one message; only a record without complaints is converted and handed to MakeBoard. That order
 * matters, because a bottle on the board has room for one lock and the conversion would silently
 * overwrite a second. Failures in MakeBoard leave as the same exception type, so callers handle
 * one kind of refusal.
 */
#include "levels/level_board.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "level/api/level_config_validator.h"

namespace levels {
namespace {

std::string Join(const std::vector<std::string>& problems) {
  std::string text;
  for (const auto& problem : problems) text += (text.empty() ? "" : "; ") + problem;
  return text;
}

std::vector<std::string> FindProblems(const Game::Configs::LevelConfig& level, Goal goal) {
  // Sorting every bottle is a goal of the tools only: it needs no way for
  // the game to win, but the record must be as sound as the game's.
  std::vector<std::string> problems =
      goal == Goal::SortAll ? level::FindLevelRecordProblems(level) : level::FindLevelConfigProblems(level);
  const bool orders = !level.Orders.ColorOrders.empty();
  // A record with both is reported once here and skips the goal check, so it does not also get a
  // message about the goal.
  if (orders && !level.BottlesNeedFill.empty())
    problems.emplace_back("need-fill bottles and colour orders together are not played by the solver");
  else if (orders != (goal == Goal::ServeOrders))
    problems.emplace_back(orders ? "colour orders are played with the order goal"
                                 : "the order goal needs colour orders");
  // A bottle closed by two mechanics opens only when both have opened, which
  // the solver does not play.
  std::set<int> locked;
  const auto once = [&](int index) {
    // The set spans all three lists: two frozen entries for one bottle clash just as a frozen and
    // a packet entry do. Three entries for one bottle give the message twice.
    if (!locked.insert(index).second)
      problems.push_back("bottle " + std::to_string(index) + " is closed by more than one mechanic");
  };
  for (const auto& entry : level.BottlesFrozen) once(entry.EntityIndex);
  for (const auto& entry : level.BottlesPacket) once(entry.EntityIndex);
  for (const auto& entry : level.BottlesAds) once(entry.EntityIndex);
  return problems;
}

std::vector<BottleStart> BottlesFromLevel(const Game::Configs::LevelConfig& level) {
  std::vector<BottleStart> bottles;
  bottles.reserve(level.Bottles.size());
  for (const auto& entry : level.Bottles) {
    BottleStart bottle;
    bottle.traits.capacity = entry.Capacity;
    for (const auto color : entry.StartColorsId) bottle.layers.push_back({color, false});
    bottles.push_back(std::move(bottle));
  }
  for (const auto& entry : level.BottlesNeedFill)
    bottles.at(static_cast<std::size_t>(entry.EntityIndex)).traits.needFill = true;
  for (const auto& entry : level.BottlesHiddenColors) {
    auto& layers = bottles.at(static_cast<std::size_t>(entry.EntityIndex)).layers;
    // Amount is clamped before the cast, since a negative number would turn into a huge unsigned
    // one and hide everything. With 3 layers, Amount 5 hides 3 and Amount -1 hides none. Index 0
    // is the bottom layer, so counting up from it hides the lowest ones.
    const auto hidden = std::min(layers.size(), static_cast<std::size_t>(std::max(entry.Amount, 0)));
    for (std::size_t i = 0; i < hidden; ++i) layers[i].hidden = true;
  }
  const auto lock = [&](int index, BottleLock kind, int color, int amount) {
    auto& traits = bottles.at(static_cast<std::size_t>(index)).traits;
    traits.lock = kind;
    traits.lockColor = color;
    traits.lockAmount = amount;
  };
  for (const auto& entry : level.BottlesFrozen)
    lock(entry.EntityIndex, BottleLock::Frozen, entry.ColorId, entry.AmountToUnlock);
  for (const auto& entry : level.BottlesPacket) lock(entry.EntityIndex, BottleLock::Packet, 0, entry.AmountToUnlock);
  for (const auto& entry : level.BottlesAds) lock(entry.EntityIndex, BottleLock::Ads, 0, 0);
  return bottles;
}

}  // namespace

Board BoardFromLevel(const Game::Configs::LevelConfig& level, Goal goal) {
  if (const auto problems = FindProblems(level, goal); !problems.empty()) throw LevelRecordError(Join(problems));
  try {
    const auto& orders = level.Orders.ColorOrders;
    return MakeBoard(
        BottlesFromLevel(level), goal,
        goal == Goal::ServeOrders ? std::span<const int>(orders.data(), orders.size()) : std::span<const int>());
  } catch (const std::invalid_argument& error) {
    // LevelRecordError is itself an invalid_argument, but callers that catch only the derived type
    // would miss MakeBoard's own, so it is rethrown with its message kept.
    throw LevelRecordError(error.what());
  }
}

}  // namespace levels

namespace levels {

// Never returns SortAll. A record with both orders and need-fill bottles yields ServeOrders, which
// BoardFromLevel then refuses.
Goal GoalOf(const Game::Configs::LevelConfig& level) {
  return level.Orders.ColorOrders.empty() ? Goal::FillNeedFill : Goal::ServeOrders;
}

}  // namespace levels
