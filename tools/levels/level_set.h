#pragma once

#include <cstdint>
#include <vector>

#include "levels/level_generator.h"

namespace levels {

// One place in the level set: what to deal and the optimal length aimed at.
struct LevelSlot {
  LevelRecipe recipe;
  int targetMoves = 0;
};

inline constexpr std::uint64_t kBuiltInSeed = 0x61696D6F;  // fixed: the committed set comes from it
// Levels 1 to 60 are need-fill levels; the mechanics follow, one at a time.
inline constexpr int kNeedFillLevelCount = 60;
inline constexpr int kBuiltInLevelCount = 150;

// Where each mechanic first appears, alone; from kMixedFirstLevel on they
// are combined.
inline constexpr int kOrdersFirstLevel = 61;
inline constexpr int kFrozenFirstLevel = 76;
inline constexpr int kPacketFirstLevel = 91;
inline constexpr int kAdsFirstLevel = 106;
inline constexpr int kMixedFirstLevel = 116;

// The recipes of levels 2 to `count`. Levels 2 to 60: colours and hidden
// layers grow, empty bottles shrink, and the aimed length rises steadily;
// hidden layers start at level 6. Then blocks of order levels, frozen
// bottles, packets and ad-locked bottles, each rising within itself, and
// levels that mix them.
std::vector<LevelSlot> BuiltInSchedule(int count = kBuiltInLevelCount);

// Level 1, made for the first-level tutorial: won in two pours, both into the
// need-fill bottle (bottle 2), first from bottle 0, then from bottle 1.
Game::Configs::LevelConfig TutorialLevel();

struct LevelSetOptions {
  std::uint64_t seed = kBuiltInSeed;
  int count = kBuiltInLevelCount;
  // Accepted candidates compared per level; the one nearest the aimed
  // length is kept.
  int candidatesPerLevel = 48;
  // Deals tried per level before giving up on it.
  int attemptsPerLevel = 1000;
  // Builds only the first levels of the set when positive; they are the
  // same levels the whole set starts with.
  int firstLevels = 0;
};

// Levels 1 to `count`, each certified. Throws std::runtime_error when a slot
// finds no acceptable level.
std::vector<GeneratedLevel> BuildLevelSet(const LevelSetOptions& options = {});

}  // namespace levels
