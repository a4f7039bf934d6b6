/*
 * Plans a set of levels and deals them. A schedule gives each level after the first a recipe and
 * an aimed solution length, both computed from the level number alone: need-fill levels come
 * first, then order levels and the other mechanics. The build puts a hand-made level in front,
 * then asks one seeded generator for candidates slot by slot and keeps the one closest to the aim.
 * Because the slots share that generator, a change to one slot's recipe or attempts can change the
 * levels after it.
 */
#include "levels/level_set.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace levels {

namespace {

// 0 at the first level of a block, 1 at its last.
double Progress(int n, int first, int last) {
  return last > first ? static_cast<double>(n - first) / (last - first) : 0.0;
}

// Rounds to the nearest step, which the added 0.5 does only while `to` is not below `from`.
// Halfway from 3 to 6 gives 3 + int(1.5 + 0.5) = 5.
int Ramp(double progress, int from, int to) { return from + static_cast<int>(progress * (to - from) + 0.5); }

LevelSlot NeedFillSlot(int n) {
  const double progress = Progress(n, 2, kNeedFillLevelCount);
  LevelSlot slot;
  LevelRecipe& recipe = slot.recipe;
  // The factor 6.999 keeps level 60 at 2 + 6 = 8 colours, where a full 7 would give it a ninth.
  // Level 31 is halfway: 2 + int(3.4995) = 5.
  recipe.colors = 2 + static_cast<int>(progress * 6.999);
  recipe.emptyBottles = n < 16 ? 2 : (n < 30 ? (n % 2 == 0 ? 2 : 1) : 1);
  // A need-fill bottle that starts with a layer fixes the colour to gather,
  // which makes a level harder: now and then from level 10, always from 36.
  recipe.needFillStartLayers = n >= 36 || (n >= 10 && n % 3 == 0) ? 1 : 0;
  if (n >= 6 && n % 2 == 0) {
    // Only level 60 reaches 4 hidden bottles; level 58 gets 1 + int(2.89) = 3.
    recipe.hiddenBottles = 1 + static_cast<int>(progress * 3.0);
    recipe.hiddenAmount = n < 30 ? 1 : 2;
  }
  slot.targetMoves = 3 + static_cast<int>(progress * 13.0 + 0.5);
  return slot;
}

// An order level of a block running from `first` to `last`.
LevelSlot OrderSlot(int n, int first, int last, int fromColors, int toColors) {
  const double progress = Progress(n, first, last);
  LevelSlot slot;
  slot.recipe.orders = true;
  // Level 68 is halfway through 61 to 75: with 3 to 6 colours it gets 5, one of them repeated, and
  // aims at 3 * (5 + 1) - 2 = 16 moves.
  slot.recipe.colors = Ramp(progress, fromColors, toColors);
  slot.recipe.emptyBottles = 2;
  // A colour ordered twice from the block's middle on.
  slot.recipe.repeatedColors = progress >= 0.5 ? 1 : 0;
  // Sorting every colour takes about three pours per ordered bottle.
  slot.targetMoves = 3 * (slot.recipe.colors + slot.recipe.repeatedColors) - 2;
  return slot;
}

// The block starts are tested in rising order, so each test needs only an upper limit; a new block
// has to go in at its place in that order.
LevelSlot MechanicSlot(int n) {
  if (n < kFrozenFirstLevel) {
    // Orders begin with three colours.
    return OrderSlot(n, kOrdersFirstLevel, kFrozenFirstLevel - 1, 3, 6);
  }
  if (n < kPacketFirstLevel) {
    auto slot = OrderSlot(n, kFrozenFirstLevel, kPacketFirstLevel - 1, 4, 6);
    slot.recipe.frozenBottles = 1;
    slot.recipe.frozenAmount = 1;
    return slot;
  }
  if (n < kAdsFirstLevel) {
    auto slot = OrderSlot(n, kPacketFirstLevel, kAdsFirstLevel - 1, 4, 6);
    slot.recipe.packetBottles = 1;
    // The integer midpoint is (91 + 106) / 2 = 98, so levels 91 to 97 use amount 1 and levels 98
    // to 105 use 2.
    slot.recipe.packetAmount = n < (kPacketFirstLevel + kAdsFirstLevel) / 2 ? 1 : 2;
    return slot;
  }
  if (n < kMixedFirstLevel) {
    // A need-fill level with one free empty bottle and one behind a video.
    auto slot = NeedFillSlot(kNeedFillLevelCount - (kMixedFirstLevel - 1 - n));
    // Levels 106 to 115 borrow the recipes and aimed lengths of need-fill levels 51 to 60.
    slot.recipe.emptyBottles = 1;
    slot.recipe.adBottles = 1;
    return slot;
  }
  // The mechanics together, in turn.
  const double progress = Progress(n, kMixedFirstLevel, kBuiltInLevelCount);
  switch (n % 5) {
    case 0: {
      auto slot = OrderSlot(n, kMixedFirstLevel, kBuiltInLevelCount, 5, 6);
      slot.recipe.hiddenBottles = 1 + static_cast<int>(progress * 2.0);
      slot.recipe.hiddenAmount = 1;
      return slot;
    }
    case 1: {
      auto slot = OrderSlot(n, kMixedFirstLevel, kBuiltInLevelCount, 5, 6);
      slot.recipe.frozenBottles = 1;
      slot.recipe.packetBottles = 1;
      slot.recipe.packetAmount = 2;
      return slot;
    }
    case 2: {
      auto slot = NeedFillSlot(kNeedFillLevelCount);
      slot.recipe.frozenBottles = 1;
      return slot;
    }
    case 3: {
      auto slot = NeedFillSlot(kNeedFillLevelCount);
      // Level 133 is halfway and still gets 1 + int(0.9995) = 1; level 138 is the first of this
      // case with 2.
      slot.recipe.packetBottles = 1 + static_cast<int>(progress * 1.999);
      slot.recipe.packetAmount = 1;
      return slot;
    }
    default: {
      auto slot = OrderSlot(n, kMixedFirstLevel, kBuiltInLevelCount, 5, 6);
      slot.recipe.emptyBottles = 1;
      slot.recipe.adBottles = 1;
      slot.recipe.packetBottles = 1;
      return slot;
    }
  }
}

}  // namespace

// Slot i describes level i + 2, because level 1 is not dealt from a recipe. A count below 2 gives
// an empty schedule.
std::vector<LevelSlot> BuiltInSchedule(int count) {
  std::vector<LevelSlot> slots;
  for (int n = 2; n <= count; ++n) slots.push_back(n <= kNeedFillLevelCount ? NeedFillSlot(n) : MechanicSlot(n));
  return slots;
}

Game::Configs::LevelConfig TutorialLevel() {
  Game::Configs::LevelConfig level;
  level.Bottles.resize(3);
  // Two layers of colour 0 in each of the two bottles make the four that the winning pours gather.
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

  // The limit includes the tutorial, so firstLevels = 1 returns it alone; a value above count is
  // cut to count.
  const auto wanted =
      static_cast<std::size_t>(options.firstLevels > 0 ? std::min(options.firstLevels, options.count) : options.count);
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
      // The strict comparison keeps the earlier candidate on a tie: with an aim of 10, lengths 13,
      // 8 and 12 leave 8.
      if (!best || distance(*candidate) < distance(*best)) best = std::move(candidate);
    }
    // Fewer accepted candidates than asked for is fine; only a slot with none at all stops the
    // build.
    if (!best)
      throw std::runtime_error("no acceptable level " + std::to_string(levels.size() + 1) + " in " +
                               std::to_string(options.attemptsPerLevel) + " deals");
    levels.push_back(std::move(*best));
  }
  return levels;
}

}  // namespace levels
