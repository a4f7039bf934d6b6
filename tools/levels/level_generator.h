#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level/api/level_config.h"
#include "levels/puzzle.h"
#include "levels/seeded_random.h"
#include "levels/solver.h"

namespace levels {

// What one generated level is made of.
struct LevelRecipe {
  // Colours dealt into the regular bottles, `capacity` layers of each.
  int colors = 3;
  int emptyBottles = 2;
  int capacity = 4;
  // Layers of the goal colour already in the need-fill bottle (the goal
  // colour is then fixed); 0 leaves the bottle empty and any colour wins.
  int needFillStartLayers = 0;
  // Regular bottles whose lowest layers start hidden, and how many layers
  // each hides (never its top layer).
  int hiddenBottles = 0;
  int hiddenAmount = 0;
  // An order level: no need-fill bottle; every colour is ordered, so every
  // layer ends in a bottle flown to an order.
  bool orders = false;
  // On an order level, colours dealt and ordered twice.
  int repeatedColors = 0;
  // Dealt bottles that start frozen until `frozenAmount` bottles of a colour
  // they do not hold are completed (a colour with that many bottles' worth
  // of layers, never the need-fill goal colour).
  int frozenBottles = 0;
  int frozenAmount = 1;
  // Dealt bottles that start in a packet until `packetAmount` bottles of any
  // colour are completed.
  int packetBottles = 0;
  int packetAmount = 1;
  // Extra empty bottles locked behind a rewarded video; the level is won
  // without them.
  int adBottles = 0;
};

struct Difficulty {
  int optimalMoves = 0;
  // States the optimal search expanded.
  std::size_t exploredStates = 0;
  // The fewest of the level's empty bottles with which it was still solved.
  int fewestEmptyBottles = 0;
  bool operator==(const Difficulty&) const = default;
};

// A level with its certified optimal solution and its difficulty.
struct GeneratedLevel {
  Game::Configs::LevelConfig level;
  std::vector<Move> solution;
  Difficulty difficulty;
};

// The layers of `colors` colours, `capacity` of each, shuffled and dealt
// into full bottles of that capacity, followed by `emptyBottles` empty ones.
std::vector<BottleStart> DealClassicBottles(int colors, int emptyBottles, int capacity, SeededRandom& random);

// Need-fill and order levels from a seed. The solver's budgets count states only, so a
// seed gives the same levels on every machine.
class LevelGenerator {
 public:
  static SolveOptions DefaultBudget();

  explicit LevelGenerator(std::uint64_t seed, SolveOptions budget = DefaultBudget());

  // One candidate, or nothing (with the reason) when it is rejected: it
  // starts with a bottle already complete, it is unsolvable, it is beyond
  // the budget, or its solution does not replay to a win in the game.
  std::optional<GeneratedLevel> TryGenerate(const LevelRecipe& recipe, std::string* rejection = nullptr);

  // Solves, measures and certifies a record made elsewhere (a hand-made
  // level); nothing when it fails like a rejected candidate.
  std::optional<GeneratedLevel> Evaluate(Game::Configs::LevelConfig level, std::string* rejection = nullptr) const;

 private:
  [[nodiscard]] Game::Configs::LevelConfig Deal(const LevelRecipe& recipe);
  [[nodiscard]] Game::Configs::LevelConfig DealNeedFill(const LevelRecipe& recipe);
  [[nodiscard]] Game::Configs::LevelConfig DealOrders(const LevelRecipe& recipe);
  void HideLayers(Game::Configs::LevelConfig& level, const LevelRecipe& recipe);
  // Frozen, packet and ad-locked bottles; `goalColor` is the need-fill
  // colour (-1 on an order level).
  void AddLocks(Game::Configs::LevelConfig& level, const LevelRecipe& recipe, int goalColor);
  [[nodiscard]] int FewestEmptyBottles(const Game::Configs::LevelConfig& level) const;

  SeededRandom random_;
  SolveOptions budget_;
};

// Lays the bottles out and sets the level's Guid.
void FinishRecord(Game::Configs::LevelConfig& level);

}  // namespace levels
