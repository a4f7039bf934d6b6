/*
 * Deals random levels from a seed and keeps a candidate only when the solver finds an optimal
 * solution that also replays to a win. TryGenerate deals a record and passes it to Evaluate, which
 * completes it, builds the board, solves, replays and measures difficulty. Only dealing draws from
 * the shared random_, so a level depends on the seed and on every deal before it; adding, dropping
 * or reordering a draw changes the levels that follow. Hidden layers must be chosen before locks,
 * because AddLocks passes over bottles with hidden layers. The side lists refer to bottles by
 * position, so they must follow when bottles are removed.
 */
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

Game::Configs::LevelBottleConfig RegularBottle(int capacity) {
  Game::Configs::LevelBottleConfig bottle;
  bottle.ViewId = kRegularViewId;
  bottle.Capacity = capacity;
  // Cleared so that the bottle is empty whatever a default LevelBottleConfig starts with; the
  // dealing code appends to this list.
  bottle.StartColorsId.clear();
  return bottle;
}

bool IsNeedFill(const Game::Configs::LevelConfig& level, std::size_t b) {
  return std::any_of(level.BottlesNeedFill.begin(), level.BottlesNeedFill.end(),
                     [b](const auto& entry) { return entry.EntityIndex == static_cast<int>(b); });
}

// Removes an entry-free bottle; entity indices above it move down.
void EraseBottle(Game::Configs::LevelConfig& level, int dropped) {
  // Dropping bottle 5 turns an entry for 6 into 5 and leaves one for 4 alone. An entry for 5
  // itself would end up pointing at the bottle that moved into its place, which is why the dropped
  // bottle must have none.
  level.Bottles.erase(level.Bottles.begin() + dropped);
  const auto shift = [dropped](auto& entries) {
    for (auto& entry : entries)
      if (entry.EntityIndex > dropped) --entry.EntityIndex;
  };
  shift(level.BottlesNeedFill);
  shift(level.BottlesHiddenColors);
  shift(level.BottlesFrozen);
  shift(level.BottlesPacket);
  shift(level.BottlesAds);
}

// Also true for a board that is already won, since such a level would need no move.
bool StartsWithCompleteBottle(const Board& board) {
  const Rules rules(board.puzzle);
  for (int b = 0; b < board.puzzle.bottleCount(); ++b)
    if (rules.Count(board.start, b) == board.puzzle.bottles()[static_cast<std::size_t>(b)].capacity &&
        rules.IsSingleVisibleColor(board.start, b))
      return true;
  return rules.IsWon(board.start);
}

// The reason is optional: a null pointer drops it. On success the caller's string is left
// untouched.
std::optional<GeneratedLevel> Reject(std::string* rejection, std::string reason) {
  if (rejection != nullptr) *rejection = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::vector<BottleStart> DealClassicBottles(int colors, int emptyBottles, int capacity, SeededRandom& random) {
  const auto layers = DealLayers(colors, capacity, random);
  std::vector<BottleStart> bottles(static_cast<std::size_t>(colors + emptyBottles));
  for (auto& bottle : bottles) bottle.traits.capacity = capacity;
  // Integer division fills bottles in turn: with capacity 4, layers 0 to 3 go to bottle 0 and
  // layer 4 starts bottle 1. The layers run out after `colors` bottles, so the last `emptyBottles`
  // stay empty.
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
  return recipe.orders ? DealOrders(recipe) : DealNeedFill(recipe);
}

Game::Configs::LevelConfig LevelGenerator::DealNeedFill(const LevelRecipe& recipe) {
  // Drawn even when the need-fill bottle starts empty, so the number of start layers does not
  // shift the draws. AddLocks then still keeps frozen bottles from waiting for this colour.
  const int goalColor = random_.Below(recipe.colors);
  auto layers = DealLayers(recipe.colors, recipe.capacity, random_);
  // The need-fill bottle's start layers come out of the deal.
  for (int i = 0; i < recipe.needFillStartLayers; ++i) layers.erase(std::find(layers.begin(), layers.end(), goalColor));

  Game::Configs::LevelConfig level;
  const auto regular = static_cast<std::size_t>(recipe.colors + recipe.emptyBottles);
  level.Bottles.resize(regular + 1);
  for (std::size_t b = 0; b < regular; ++b) level.Bottles[b] = RegularBottle(recipe.capacity);
  // The layers taken out leave the last dealt bottle short. With 3 colours, capacity 4 and 2 start
  // layers, 10 layers remain and the bottles get 4, 4 and 2; with 2 empty bottles, the need-fill
  // bottle then sits at index 5.
  for (std::size_t i = 0; i < layers.size(); ++i)
    level.Bottles[i / static_cast<std::size_t>(recipe.capacity)].StartColorsId.push_back(layers[i]);

  auto& needFill = level.Bottles[regular];
  needFill.ViewId = kNeedFillViewId;
  needFill.Capacity = recipe.capacity;
  needFill.StartColorsId.assign(static_cast<std::size_t>(recipe.needFillStartLayers), goalColor);
  level.BottlesNeedFill.push_back({static_cast<int>(regular)});

  HideLayers(level, recipe);
  AddLocks(level, recipe, goalColor);
  return level;
}

Game::Configs::LevelConfig LevelGenerator::DealOrders(const LevelRecipe& recipe) {
  // Each colour is ordered once per bottle's worth of its layers.
  std::vector<int> orders;
  for (int color = 0; color < recipe.colors; ++color) orders.push_back(color);
  // Shuffling a copy and keeping its front picks distinct colours, so none is ordered more than
  // twice. With 3 colours, 1 repeated and capacity 4 there are 4 orders, hence 16 layers in 4 full
  // bottles.
  std::vector<int> repeated = orders;
  random_.Shuffle(repeated);
  repeated.resize(static_cast<std::size_t>(std::clamp(recipe.repeatedColors, 0, recipe.colors)));
  orders.insert(orders.end(), repeated.begin(), repeated.end());
  std::vector<int> layers;
  for (const int color : orders) layers.insert(layers.end(), static_cast<std::size_t>(recipe.capacity), color);
  random_.Shuffle(layers);
  // Shuffled only after the layers were built from it, and separately from them, so the sequence
  // of orders says nothing about where the layers lie.
  random_.Shuffle(orders);

  Game::Configs::LevelConfig level;
  level.Bottles.assign(orders.size() + static_cast<std::size_t>(recipe.emptyBottles), RegularBottle(recipe.capacity));
  for (std::size_t i = 0; i < layers.size(); ++i)
    level.Bottles[i / static_cast<std::size_t>(recipe.capacity)].StartColorsId.push_back(layers[i]);
  level.Orders.ColorOrders.assign(orders.begin(), orders.end());

  HideLayers(level, recipe);
  // No colour is -1, so on an order level any colour may be the one a frozen bottle waits for.
  AddLocks(level, recipe, -1);
  return level;
}

void LevelGenerator::HideLayers(Game::Configs::LevelConfig& level, const LevelRecipe& recipe) {
  std::vector<int> candidates;
  // At least two layers are needed to hide one and still show the top.
  for (std::size_t b = 0; b < level.Bottles.size(); ++b)
    if (!IsNeedFill(level, b) && level.Bottles[b].StartColorsId.size() >= 2) candidates.push_back(static_cast<int>(b));
  random_.Shuffle(candidates);
  const auto hidden = std::min(candidates.size(), static_cast<std::size_t>(std::max(recipe.hiddenBottles, 0)));
  for (std::size_t i = 0; i < hidden && recipe.hiddenAmount > 0; ++i) {
    const int b = candidates[i];
    const int layerCount = static_cast<int>(level.Bottles[static_cast<std::size_t>(b)].StartColorsId.size());
    // Capped one below the layer count: a bottle of 4 layers with hiddenAmount 5 hides 3.
    level.BottlesHiddenColors.push_back({b, std::min(recipe.hiddenAmount, layerCount - 1)});
  }
  std::sort(level.BottlesHiddenColors.begin(), level.BottlesHiddenColors.end(),
            [](const auto& a, const auto& b) { return a.EntityIndex < b.EntityIndex; });
}

void LevelGenerator::AddLocks(Game::Configs::LevelConfig& level, const LevelRecipe& recipe, int goalColor) {
  // Returns before the shuffle, so a recipe without locks takes no draws from random_ here.
  if (recipe.frozenBottles <= 0 && recipe.packetBottles <= 0 && recipe.adBottles <= 0) return;
  // Bottles of the deal that are neither hidden nor the need-fill bottle.
  std::vector<int> dealt;
  for (std::size_t b = 0; b < level.Bottles.size(); ++b) {
    const bool hidden = std::any_of(level.BottlesHiddenColors.begin(), level.BottlesHiddenColors.end(),
                                    [b](const auto& entry) { return entry.EntityIndex == static_cast<int>(b); });
    if (!IsNeedFill(level, b) && !hidden && !level.Bottles[b].StartColorsId.empty())
      dealt.push_back(static_cast<int>(b));
  }
  random_.Shuffle(dealt);
  // Bottles' worth of layers per colour.
  std::vector<int> worth;
  // Every bottle counts, including the start layers of the need-fill bottle, so a colour's total
  // is complete. The division further down turns layers into bottles: 8 layers at capacity 4 are
  // worth 2.
  for (const auto& bottle : level.Bottles)
    for (const int color : bottle.StartColorsId) {
      if (color >= static_cast<int>(worth.size())) worth.resize(static_cast<std::size_t>(color) + 1, 0);
      ++worth[static_cast<std::size_t>(color)];
    }
  for (auto& layers : worth) layers /= recipe.capacity;

  // Shared by the frozen and packet loops, so each dealt bottle is taken at most once and none
  // gets two locks, which BoardFromLevel would refuse. When the bottles run out, the level simply
  // gets fewer locks than the recipe asks for.
  std::size_t next = 0;
  for (int i = 0; i < recipe.frozenBottles && next < dealt.size(); ++i) {
    const int b = dealt[next++];
    const auto& held = level.Bottles[static_cast<std::size_t>(b)].StartColorsId;
    // A colour qualifies only if enough bottles of it can be completed and none of its layers sit
    // in this bottle. Otherwise the lock could shut away the very layers needed to open it.
    std::vector<int> colors;
    for (int color = 0; color < static_cast<int>(worth.size()); ++color)
      if (color != goalColor && worth[static_cast<std::size_t>(color)] >= recipe.frozenAmount &&
          std::find(held.begin(), held.end(), color) == held.end())
        colors.push_back(color);
    // The bottle has already been taken from the list, so it stays open and is not offered to the
    // packet loop either.
    if (colors.empty()) continue;
    level.BottlesFrozen.push_back(
        {b, recipe.frozenAmount, colors[static_cast<std::size_t>(random_.Below(static_cast<int>(colors.size())))]});
  }
  for (int i = 0; i < recipe.packetBottles && next < dealt.size(); ++i)
    level.BottlesPacket.push_back({dealt[next++], recipe.packetAmount});
  const auto byIndex = [](const auto& a, const auto& b) { return a.EntityIndex < b.EntityIndex; };
  std::sort(level.BottlesFrozen.begin(), level.BottlesFrozen.end(), byIndex);
  std::sort(level.BottlesPacket.begin(), level.BottlesPacket.end(), byIndex);

  // Ad-locked bottles come last, so the other entity indices keep their places.
  for (int i = 0; i < recipe.adBottles; ++i) {
    // The index is read before the push: with 6 bottles present, the new one becomes bottle 6.
    level.BottlesAds.push_back({static_cast<int>(level.Bottles.size())});
    level.Bottles.push_back(RegularBottle(recipe.capacity));
  }
}

std::optional<GeneratedLevel> LevelGenerator::TryGenerate(const LevelRecipe& recipe, std::string* rejection) {
  return Evaluate(Deal(recipe), rejection);
}

std::optional<GeneratedLevel> LevelGenerator::Evaluate(Game::Configs::LevelConfig level, std::string* rejection) const {
  // Replaces the positions and the Guid, also for a hand-made level; the level is taken by value,
  // so the caller's record keeps its own.
  FinishRecord(level);
  const Goal goal = GoalOf(level);
  // A record that cannot become a board throws LevelRecordError here; it is not reported as a
  // rejection.
  const Board board = BoardFromLevel(level, goal);
  if (StartsWithCompleteBottle(board)) return Reject(rejection, "starts with a bottle already complete");
  SolveOptions optimal = budget_;
  optimal.mode = SearchMode::Optimal;
  const SolveResult solved = Solve(board, optimal);
  // Running out of budget rejects the level just as being unsolvable does; the outcome's name
  // becomes the reason.
  if (solved.outcome != Outcome::Solved) return Reject(rejection, std::string(ToString(solved.outcome)));
  const Certificate certificate = ReplayInGame(level, goal, solved.moves);
  if (!certificate.won) return Reject(rejection, "certificate failed: " + certificate.failure);

  // `level` is moved from here, so everything below reads generated.level.
  GeneratedLevel generated{std::move(level), solved.moves, {}};
  generated.difficulty.optimalMoves = static_cast<int>(solved.moves.size());
  generated.difficulty.exploredStates = solved.stats.expandedStates;
  generated.difficulty.fewestEmptyBottles = FewestEmptyBottles(generated.level);
  return generated;
}

// Tries 0 kept empty bottles, then 1, and so on, and returns the first count that solves. Call it
// only for a level already solved in full: when every smaller count fails, the full count is
// returned without another search. A search that exceeds the budget counts as a failure, so the
// result may be higher than the true minimum.
int LevelGenerator::FewestEmptyBottles(const Game::Configs::LevelConfig& level) const {
  // Empty bottles in play from the start: no need-fill bottle, none closed.
  std::vector<int> empties;
  for (std::size_t b = 0; b < level.Bottles.size(); ++b) {
    const auto closed = [b](const auto& entries) {
      return std::any_of(entries.begin(), entries.end(),
                         [b](const auto& entry) { return entry.EntityIndex == static_cast<int>(b); });
    };
    if (level.Bottles[b].StartColorsId.empty() && !IsNeedFill(level, b) && !closed(level.BottlesFrozen) &&
        !closed(level.BottlesPacket) && !closed(level.BottlesAds))
      empties.push_back(static_cast<int>(b));
  }
  // Any solution proves that the reduced level can be won, so the optimal search is not needed.
  SolveOptions any = budget_;
  any.mode = SearchMode::AnySolution;
  for (std::size_t keep = 0; keep < empties.size(); ++keep) {
    // Drop the last empty bottles, highest index first.
    Game::Configs::LevelConfig fewer = level;
    // Going from the highest index down keeps the remaining ones valid. With empties {3, 4} and
    // keep 0, bottle 4 goes first and 3 still means the same bottle; with keep 1 only bottle 4
    // goes.
    for (std::size_t k = empties.size(); k-- > keep;) EraseBottle(fewer, empties[k]);
    if (Solve(BoardFromLevel(fewer, GoalOf(fewer)), any).outcome == Outcome::Solved) return static_cast<int>(keep);
  }
  return static_cast<int>(empties.size());
}

void FinishRecord(Game::Configs::LevelConfig& level) {
  std::vector<bool> needFill(level.Bottles.size(), false);
  for (const auto& entry : level.BottlesNeedFill) needFill.at(static_cast<std::size_t>(entry.EntityIndex)) = true;
  // The layout depends on which bottles are need-fill, so the flags must be complete first. It has
  // to give one position per bottle, in bottle order, as the loop below pairs them by index.
  const auto positions = LayoutBottles(needFill);
  for (std::size_t b = 0; b < level.Bottles.size(); ++b) level.Bottles[b].Position = positions[b];
  // GenerateGuid logs the canonical text; a generator run keeps quiet.
  engine::LogCapture quiet;
  Game::Configs::GenerateGuid(level);
}

}  // namespace levels
