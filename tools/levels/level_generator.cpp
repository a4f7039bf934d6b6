#include "levels/level_generator.h"

#include <algorithm>

#include "engine/runtime/log.h"
#include "level/level_config_guid.h"
#include "levels/board_layout.h"
#include "levels/certificate.h"
#include "levels/level_board.h"
#include "levels/rules.h"

namespace levels {
namespace {

// The bottle views: 0 the regular bottle, 1 the need-fill bottle.
constexpr int kRegularViewId = 0;
constexpr int kNeedFillViewId = 1;

std::vector<int> DealLayers(int colors, int capacity, SeededRandom& random) {
  std::vector<int> layers;
  layers.reserve(static_cast<std::size_t>(colors * capacity));
  for (int color = 0; color < colors; ++color) layers.insert(layers.end(), static_cast<std::size_t>(capacity), color);
  random.Shuffle(layers);
  return layers;
}

bool StartsWithCompleteBottle(const Board& board) {
  const Rules rules(board.puzzle);
  for (int b = 0; b < board.puzzle.bottleCount(); ++b)
    if (rules.Count(board.start, b) == board.puzzle.bottles()[static_cast<std::size_t>(b)].capacity &&
        rules.IsSingleVisibleColor(board.start, b))
      return true;
  return rules.IsWon(board.start);
}

std::optional<GeneratedLevel> Reject(std::string* rejection, std::string reason) {
  if (rejection != nullptr) *rejection = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::vector<BottleStart> DealClassicBottles(int colors, int emptyBottles, int capacity, SeededRandom& random) {
  const auto layers = DealLayers(colors, capacity, random);
  std::vector<BottleStart> bottles(static_cast<std::size_t>(colors + emptyBottles));
  for (auto& bottle : bottles) bottle.spec.capacity = capacity;
  for (std::size_t i = 0; i < layers.size(); ++i)
    bottles[i / static_cast<std::size_t>(capacity)].layers.push_back({layers[i], false});
  return bottles;
}

SolveOptions LevelGenerator::DefaultBudget() {
  SolveOptions options;
  options.maxStates = 400'000;
  // The state budget is the one that counts; the time limit only guards
  // against a runaway search and is never reached by the built-in set.
  options.timeLimit = std::chrono::minutes(5);
  return options;
}

LevelGenerator::LevelGenerator(std::uint64_t seed, SolveOptions budget) : random_(seed), budget_(budget) {}

Game::Configs::LevelConfig LevelGenerator::Deal(const LevelRecipe& recipe) {
  const int goalColor = random_.Below(recipe.colors);
  auto layers = DealLayers(recipe.colors, recipe.capacity, random_);
  // The need-fill bottle's start layers come out of the deal.
  for (int i = 0; i < recipe.needFillStartLayers; ++i) layers.erase(std::find(layers.begin(), layers.end(), goalColor));

  Game::Configs::LevelConfig level;
  const auto regular = static_cast<std::size_t>(recipe.colors + recipe.emptyBottles);
  level.Bottles.resize(regular + 1);
  for (std::size_t b = 0; b < regular; ++b) {
    auto& bottle = level.Bottles[b];
    bottle.ViewId = kRegularViewId;
    bottle.Capacity = recipe.capacity;
    bottle.StartColorsId.clear();
  }
  for (std::size_t i = 0; i < layers.size(); ++i)
    level.Bottles[i / static_cast<std::size_t>(recipe.capacity)].StartColorsId.push_back(layers[i]);

  auto& needFill = level.Bottles[regular];
  needFill.ViewId = kNeedFillViewId;
  needFill.Capacity = recipe.capacity;
  needFill.StartColorsId.assign(static_cast<std::size_t>(recipe.needFillStartLayers), goalColor);
  level.BottlesNeedFill.push_back({static_cast<int>(regular)});

  std::vector<int> candidates;
  for (std::size_t b = 0; b < regular; ++b)
    if (level.Bottles[b].StartColorsId.size() >= 2) candidates.push_back(static_cast<int>(b));
  random_.Shuffle(candidates);
  const auto hidden = std::min(candidates.size(), static_cast<std::size_t>(std::max(recipe.hiddenBottles, 0)));
  for (std::size_t i = 0; i < hidden && recipe.hiddenAmount > 0; ++i) {
    const int b = candidates[i];
    const int layerCount = static_cast<int>(level.Bottles[static_cast<std::size_t>(b)].StartColorsId.size());
    level.BottlesHiddenColors.push_back({b, std::min(recipe.hiddenAmount, layerCount - 1)});
  }
  std::sort(level.BottlesHiddenColors.begin(), level.BottlesHiddenColors.end(),
            [](const auto& a, const auto& b) { return a.EntityIndex < b.EntityIndex; });
  return level;
}

std::optional<GeneratedLevel> LevelGenerator::TryGenerate(const LevelRecipe& recipe, std::string* rejection) {
  return Evaluate(Deal(recipe), rejection);
}

std::optional<GeneratedLevel> LevelGenerator::Evaluate(Game::Configs::LevelConfig level, std::string* rejection) const {
  FinishRecord(level);
  const Board board = BoardFromLevel(level, Goal::FillNeedFill);
  if (StartsWithCompleteBottle(board)) return Reject(rejection, "starts with a bottle already complete");
  SolveOptions optimal = budget_;
  optimal.mode = SearchMode::Optimal;
  const SolveResult solved = Solve(board, optimal);
  if (solved.outcome != Outcome::Solved) return Reject(rejection, std::string(ToString(solved.outcome)));
  const Certificate certificate = ReplayInGame(level, Goal::FillNeedFill, solved.moves);
  if (!certificate.won) return Reject(rejection, "certificate failed: " + certificate.failure);

  GeneratedLevel generated{std::move(level), solved.moves, {}};
  generated.difficulty.optimalMoves = static_cast<int>(solved.moves.size());
  generated.difficulty.exploredStates = solved.stats.expandedStates;
  generated.difficulty.fewestEmptyBottles = FewestEmptyBottles(generated.level);
  return generated;
}

int LevelGenerator::FewestEmptyBottles(const Game::Configs::LevelConfig& level) const {
  std::vector<std::size_t> empties;
  for (std::size_t b = 0; b < level.Bottles.size(); ++b) {
    const bool needFill = std::any_of(level.BottlesNeedFill.begin(), level.BottlesNeedFill.end(),
                                      [b](const auto& entry) { return entry.EntityIndex == static_cast<int>(b); });
    if (level.Bottles[b].StartColorsId.empty() && !needFill) empties.push_back(b);
  }
  SolveOptions any = budget_;
  any.mode = SearchMode::AnySolution;
  for (std::size_t keep = 0; keep < empties.size(); ++keep) {
    // Drop the last empty bottles; entity indices of the other lists move
    // down past each dropped bottle.
    Game::Configs::LevelConfig fewer = level;
    for (std::size_t k = empties.size(); k-- > keep;) {
      const auto dropped = static_cast<int>(empties[k]);
      fewer.Bottles.erase(fewer.Bottles.begin() + dropped);
      for (auto& entry : fewer.BottlesNeedFill)
        if (entry.EntityIndex > dropped) --entry.EntityIndex;
      for (auto& entry : fewer.BottlesHiddenColors)
        if (entry.EntityIndex > dropped) --entry.EntityIndex;
    }
    if (Solve(BoardFromLevel(fewer, Goal::FillNeedFill), any).outcome == Outcome::Solved)
      return static_cast<int>(keep);
  }
  return static_cast<int>(empties.size());
}

void FinishRecord(Game::Configs::LevelConfig& level) {
  std::vector<bool> needFill(level.Bottles.size(), false);
  for (const auto& entry : level.BottlesNeedFill) needFill.at(static_cast<std::size_t>(entry.EntityIndex)) = true;
  const auto positions = LayoutBottles(needFill);
  for (std::size_t b = 0; b < level.Bottles.size(); ++b) level.Bottles[b].Position = positions[b];
  // GenerateGuid logs the canonical text; a generator run keeps quiet.
  engine::LogCapture quiet;
  Game::Configs::GenerateGuid(level);
}

}  // namespace levels
