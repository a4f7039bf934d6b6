// Costs of the pour rules on a full board: one pour (and its undo by a
// reverse pour), and the dead-end question asked of every ordered pair.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/runtime/log.h"
#include "puzzle/model/bottle_model.h"
#include "puzzle/model/move_color_bottles_rules.h"

namespace {

constexpr int kBottles = 14;
constexpr int kCapacity = 4;

// Twelve mixed bottles of twelve colours and two empty ones.
std::vector<std::unique_ptr<puzzle::BottleModel>> Board() {
  std::vector<std::unique_ptr<puzzle::BottleModel>> board;
  for (int i = 0; i < kBottles; ++i) {
    std::vector<std::int32_t> colors;
    if (i < kBottles - 2)
      for (int k = 0; k < kCapacity; ++k) colors.push_back((i + 3 * k) % (kBottles - 2));
    board.push_back(std::make_unique<puzzle::BottleModel>(i, kCapacity, engine::Vector3{}, 0, colors));
  }
  return board;
}

bool AnyMovePossible(const std::vector<std::unique_ptr<puzzle::BottleModel>>& board) {
  for (const auto& from : board)
    for (const auto& to : board)
      if (from != to && puzzle::MoveColorBottlesEnoughSpaceRule::IsValid(*from, *to) &&
          puzzle::MoveColorBottlesEqualsTopColorRule::IsValid(*from, *to))
        return true;
  return false;
}

void BM_TryMoveColorsTo(benchmark::State& state) {
  engine::LogCapture silence;
  auto board = Board();
  // A bottle of two layers poured into an empty one and back, so every call
  // pours.
  auto& source = *board[0];
  const std::vector<puzzle::BottleColorModel> run{{{}, 5, false, 0}, {{}, 5, false, 1}};
  source.SetColors(run);
  auto& empty = *board[kBottles - 1];
  std::int32_t moved = 0;
  std::int32_t color = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(source.TryMoveColorsTo(empty, moved, color));
    benchmark::DoNotOptimize(empty.TryMoveColorsTo(source, moved, color));
    silence.Clear();
  }
  if (moved != 2) state.SkipWithError("the pours did not move the run");
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_TryMoveColorsTo);

void BM_DeadEndQuestion(benchmark::State& state) {
  auto board = Board();
  // Fill the empties with layers that match nothing, so every pair is asked.
  for (int i = kBottles - 2; i < kBottles; ++i) {
    std::vector<puzzle::BottleColorModel> layers;
    for (int k = 0; k < kCapacity; ++k) layers.push_back({{}, 100 + i, false, k});
    board[static_cast<std::size_t>(i)]->SetColors(layers);
  }
  for (auto _ : state) benchmark::DoNotOptimize(AnyMovePossible(board));
  state.SetItemsProcessed(state.iterations() * kBottles * (kBottles - 1));
}
BENCHMARK(BM_DeadEndQuestion);

}  // namespace
