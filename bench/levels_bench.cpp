// The level tools' speed: the solver on fixed sets of classic and order
// boards, and the time to generate and certify the built-in level set.
#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include "levels/level_generator.h"
#include "levels/level_set.h"
#include "levels/solver.h"

namespace {

// 25 boards of 12 colours and 25 of 14, two empty bottles, capacity 4.
const std::vector<levels::Board>& ClassicBoards() {
  // The static is filled on the first call and then shared, so the optimal and any-solution
  // benchmarks search the same boards. SolveBoards receives the finished vector as an argument,
  // which keeps the dealing outside the timed loop.
  static const std::vector<levels::Board> boards = [] {
    std::vector<levels::Board> made;
    // The fixed seed makes the deals repeat from run to run. One generator serves both colour
    // counts, so changing the number of 12-colour boards also changes the 14-colour ones.
    levels::SeededRandom random(20240601);
    for (const int colors : {12, 14})
      for (int i = 0; i < 25; ++i)
        made.push_back(levels::MakeBoard(levels::DealClassicBottles(colors, 2, 4, random), levels::Goal::SortAll));
    return made;
  }();
  return boards;
}

// 25 order boards of 7 colours, each ordered once in a dealt order, two
// empty bottles, one of the dealt bottles in a packet until two completions.
const std::vector<levels::Board>& OrderBoards() {
  static const std::vector<levels::Board> boards = [] {
    std::vector<levels::Board> made;
    levels::SeededRandom random(20240602);
    for (int i = 0; i < 25; ++i) {
      auto bottles = levels::DealClassicBottles(7, 2, 4, random);
      bottles[0].traits.lock = levels::BottleLock::Packet;
      bottles[0].traits.lockAmount = 2;
      // One entry for each of the seven dealt colours; the list has to change together with the
      // colour count passed to the deal.
      std::vector<int> orders{0, 1, 2, 3, 4, 5, 6};
      // The shuffle draws from the same generator as the deals, so removing it would also change
      // the bottles of every later board.
      random.Shuffle(orders);
      made.push_back(levels::MakeBoard(bottles, levels::Goal::ServeOrders, orders));
    }
    return made;
  }();
  return boards;
}

// Solves the whole set once per iteration. The times are cleared at the start of a pass, so median
// and worst describe the last pass, while the peak is the maximum over all passes and the outcome
// counts are averaged over them.
void SolveBoards(benchmark::State& state, const std::vector<levels::Board>& boards, levels::SearchMode mode) {
  levels::SolveOptions options;
  options.mode = mode;
  options.maxStates = 2'000'000;
  // Both limits go to each Solve call separately, not to the set as a whole.
  options.timeLimit = std::chrono::seconds(10);
  std::vector<double> seconds;
  std::size_t peakBytes = 0;
  int solved = 0;
  int unsolvable = 0;
  int overBudget = 0;
  for (auto _ : state) {
    seconds.clear();
    for (const auto& board : boards) {
      const auto result = levels::Solve(board, options);
      benchmark::DoNotOptimize(result.moves.data());
      seconds.push_back(result.stats.seconds);
      peakBytes = std::max(peakBytes, result.stats.peakBytes);
      solved += result.outcome == levels::Outcome::Solved;
      unsolvable += result.outcome == levels::Outcome::Unsolvable;
      overBudget += result.outcome == levels::Outcome::BudgetExceeded;
    }
  }
  // The indexed reads and back() below rely on ascending order.
  std::sort(seconds.begin(), seconds.end());
  const double iterations = static_cast<double>(state.iterations());
  // The factor 500 turns seconds into milliseconds and halves the sum of two times: 0.010 s and
  // 0.014 s give 12 ms. The set must hold at least two boards, or the first index would wrap
  // around.
  state.counters["median_ms"] = (seconds[seconds.size() / 2 - 1] + seconds[seconds.size() / 2]) * 500.0;
  state.counters["worst_ms"] = seconds.back() * 1000.0;
  state.counters["peak_MiB"] = static_cast<double>(peakBytes) / (1024.0 * 1024.0);
  state.counters["solved"] = solved / iterations;
  state.counters["unsolvable"] = unsolvable / iterations;
  state.counters["over_budget"] = overBudget / iterations;
}

void BM_SolveClassicOptimal(benchmark::State& state) {
  SolveBoards(state, ClassicBoards(), levels::SearchMode::Optimal);
}
void BM_SolveClassicAnySolution(benchmark::State& state) {
  SolveBoards(state, ClassicBoards(), levels::SearchMode::AnySolution);
}
void BM_SolveOrdersOptimal(benchmark::State& state) { SolveBoards(state, OrderBoards(), levels::SearchMode::Optimal); }

void BM_GenerateAndCertifyLevelSet(benchmark::State& state) {
  for (auto _ : state) {
    const auto set = levels::BuildLevelSet();
    benchmark::DoNotOptimize(set.data());
  }
}

}  // namespace

// The fixed iteration count stops the library from repeating these long runs to reach its minimum
// time.
BENCHMARK(BM_SolveClassicOptimal)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_SolveClassicAnySolution)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_SolveOrdersOptimal)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_GenerateAndCertifyLevelSet)->Iterations(1)->Unit(benchmark::kSecond);
