#include "levels/level_set.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace levels {

std::vector<LevelSlot> BuiltInSchedule(int count) {
  std::vector<LevelSlot> slots;
  for (int n = 2; n <= count; ++n) {
    // 0 at level 2, 1 at the last level.
    const double progress = count > 2 ? static_cast<double>(n - 2) / (count - 2) : 0.0;
    LevelSlot slot;
    LevelRecipe& recipe = slot.recipe;
    recipe.colors = 2 + static_cast<int>(progress * 6.999);
    recipe.emptyBottles = n < 16 ? 2 : (n < 30 ? (n % 2 == 0 ? 2 : 1) : 1);
    // A need-fill bottle that starts with a layer fixes the colour to gather,
    // which makes a level harder: now and then from level 10, always from 36.
    recipe.needFillStartLayers = n >= 36 || (n >= 10 && n % 3 == 0) ? 1 : 0;
    if (n >= 6 && n % 2 == 0) {
      recipe.hiddenBottles = 1 + static_cast<int>(progress * 3.0);
      recipe.hiddenAmount = n < 30 ? 1 : 2;
    }
    slot.targetMoves = 3 + static_cast<int>(progress * 13.0 + 0.5);
    slots.push_back(slot);
  }
  return slots;
}

Game::Configs::LevelConfig TutorialLevel() {
  Game::Configs::LevelConfig level;
  level.Bottles.resize(3);
  level.Bottles[0].StartColorsId = {1, 0, 0};
  level.Bottles[1].StartColorsId = {1, 0, 0};
  level.Bottles[2].StartColorsId.clear();
  level.Bottles[2].ViewId = 1;
  level.BottlesNeedFill.push_back({2});
  return level;
}

std::vector<GeneratedLevel> BuildLevelSet(const LevelSetOptions& options) {
  std::vector<GeneratedLevel> levels;
  LevelGenerator generator(options.seed);
  if (options.count < 1) return levels;
  std::string rejection;
  auto tutorial = generator.Evaluate(TutorialLevel(), &rejection);
  if (!tutorial) throw std::runtime_error("the tutorial level is rejected: " + rejection);
  levels.push_back(std::move(*tutorial));

  const auto wanted = static_cast<std::size_t>(
      options.firstLevels > 0 ? std::min(options.firstLevels, options.count) : options.count);
  for (const LevelSlot& slot : BuiltInSchedule(options.count)) {
    if (levels.size() >= wanted) break;
    std::optional<GeneratedLevel> best;
    int accepted = 0;
    for (int attempt = 0; attempt < options.attemptsPerLevel && accepted < options.candidatesPerLevel; ++attempt) {
      auto candidate = generator.TryGenerate(slot.recipe);
      if (!candidate) continue;
      ++accepted;
      const auto distance = [&](const GeneratedLevel& level) {
        return std::abs(level.difficulty.optimalMoves - slot.targetMoves);
      };
      if (!best || distance(*candidate) < distance(*best)) best = std::move(candidate);
    }
    if (!best)
      throw std::runtime_error("no acceptable level " + std::to_string(levels.size() + 1) + " in " +
                               std::to_string(options.attemptsPerLevel) + " deals");
    levels.push_back(std::move(*best));
  }
  return levels;
}

}  // namespace levels
