#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "levels/puzzle.h"

namespace levels {

enum class SearchMode {
  // Fewest pours: A* on the admissible, consistent lower bound.
  Optimal,
  // Any solution, fast: greedy on the lower bound, deepest first.
  AnySolution,
};

enum class Outcome {
  Solved,
  // Every reachable state was searched: no pour sequence wins.
  Unsolvable,
  // The search stopped at its state or time budget; nothing is known.
  BudgetExceeded,
};

std::string_view ToString(Outcome outcome);

struct SolveOptions {
  SearchMode mode = SearchMode::Optimal;
  std::size_t maxStates = 4'000'000;
  std::chrono::milliseconds timeLimit{20'000};
};

struct SolveStats {
  // States taken from the open list and expanded.
  std::size_t expandedStates = 0;
  // Distinct states met.
  std::size_t storedStates = 0;
  // Peak memory of the search's own structures.
  std::size_t peakBytes = 0;
  double seconds = 0;
};

struct SolveResult {
  Outcome outcome = Outcome::BudgetExceeded;
  // The pours, by the board's bottle indices (empty unless solved).
  std::vector<Move> moves;
  SolveStats stats;
};

// Solves a board by the game's rules, mechanics included (an ad-locked
// bottle stays closed: no video is watched). As an authoring tool it knows
// the colours under hidden layers (a player does not). Prunes that keep every
// solution: no pour of a one-colour bottle into an empty twin that it does not
// fill, and of several empty twins only the first is tried as a target. States are hashed with twins in canonical
// order. A start state that is already won is solved with no pour.
SolveResult Solve(const Board& board, const SolveOptions& options = {});

// The legal pours from a state, before any prune.
std::vector<Move> LegalMoves(const Puzzle& puzzle, std::span<const std::uint8_t> state);

}  // namespace levels
