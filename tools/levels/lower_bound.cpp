/*
 * Computes how many pours a state still needs at the least, with one method per goal. The
 * need-fill and sort bounds read each bottle as runs of equal colour, since a pour moves at most
 * one run. The order bound counts unserved orders and, where the orders use up the whole board,
 * also takes the sort bound. Estimate is const but writes the scratch runs and the cached order
 * decision, so one object must not be used by two threads at once.
 */
#include "levels/lower_bound.h"

#include <algorithm>
#include <array>
#include <vector>

namespace levels {
namespace {

// Ids run from 0 to kMaxColorId inclusive, so an id indexes the per-colour arrays directly.
constexpr int kColors = Puzzle::kMaxColorId + 1;

// Calls visit(colour, length) for every maximal run of one colour id in the
// cells (bottom first, up to the first empty cell).
template <class Visit>
void ForEachRun(std::span<const std::uint8_t> cells, Visit&& visit) {
  std::size_t i = 0;
  while (i < cells.size() && cells[i] != 0) {
    const int color = Puzzle::ColorOf(cells[i]);
    // Comparing by ColorOf drops the hidden bit, so a hidden layer and a visible one of the same
    // colour form one run.
    std::size_t end = i + 1;
    while (end < cells.size() && cells[end] != 0 && Puzzle::ColorOf(cells[end]) == color) ++end;
    // The third argument tells whether the run rests on the bottle's floor. Colours 5, 5, 2 and an
    // empty cell give (5, 2, true), then (2, 1, false).
    visit(color, static_cast<int>(end - i), i == 0);
    i = end;
  }
}

}  // namespace

int LowerBound::Estimate(std::span<const std::uint8_t> state) const {
  switch (puzzle_.goal()) {
    case Goal::FillNeedFill: return NeedFill(state);
    case Goal::SortAll: return SortAll(state);
    case Goal::ServeOrders: return ServeOrders(state);
  }
  // Reached only for a value outside the enumerators; zero is still a valid lower bound.
  return 0;
}

// Five orders with two completed bottles leave at least three pours. Delivered bottles keep their
// completed flag, so they go on counting here. Where the sort bound holds too, the larger of two
// valid bounds is still valid.
int LowerBound::ServeOrders(std::span<const std::uint8_t> state) const {
  int covered = 0;
  for (int b = 0; b < puzzle_.bottleCount(); ++b)
    if ((state[puzzle_.offset(b)] & Puzzle::kCompletedFlag) != 0) ++covered;
  const int estimate = std::max(0, static_cast<int>(puzzle_.orders().size()) - covered);
  return OrdersTakeEveryLayer(state) ? std::max(estimate, SortAll(state)) : estimate;
}

bool LowerBound::OrdersTakeEveryLayer(std::span<const std::uint8_t> state) const {
  // -1 means undecided; the first state passed in settles the answer for the life of this object.
  if (ordersTakeEveryLayer_ >= 0) return ordersTakeEveryLayer_ != 0;
  const int capacity = puzzle_.bottles().empty() ? 0 : puzzle_.bottles()[0].capacity;
  std::array<int, kColors> surplus{};
  bool every = true;
  for (int b = 0; b < puzzle_.bottleCount(); ++b) {
    const auto& traits = puzzle_.bottles()[static_cast<std::size_t>(b)];
    // With mixed capacities an order would not stand for a fixed number of layers, so the answer
    // is then no.
    every = every && traits.capacity == capacity;
    for (int i = 0; i < traits.capacity; ++i)
      if (const auto cell = state[puzzle_.offset(b) + 1 + static_cast<std::size_t>(i)]; cell != 0)
        ++surplus[static_cast<std::size_t>(Puzzle::ColorOf(cell))];
  }
  // With capacity 4, a colour ordered twice must have exactly 8 layers; a surplus or a shortage
  // both leave a nonzero count.
  for (const int color : puzzle_.orders()) surplus[static_cast<std::size_t>(color)] -= capacity;
  every = every && std::all_of(surplus.begin(), surplus.end(), [](int left) { return left == 0; });
  ordersTakeEveryLayer_ = every ? 1 : 0;
  return every;
}

int LowerBound::NeedFill(std::span<const std::uint8_t> state) const {
  const auto& bottles = puzzle_.bottles();
  // Runs that can still be poured: not in a need-fill bottle, not locked in
  // a completed one. Sorted by colour, longest first.
  auto& runs = runs_;
  runs.clear();
  for (int b = 0; b < puzzle_.bottleCount(); ++b) {
    const auto& traits = bottles[static_cast<std::size_t>(b)];
    // Runs in bottles that are still locked are counted as if they could be poured, which can only
    // lower the bound.
    if (traits.needFill || (state[puzzle_.offset(b)] & Puzzle::kCompletedFlag) != 0) continue;
    ForEachRun(state.subspan(puzzle_.offset(b) + 1, static_cast<std::size_t>(traits.capacity)),
               [&](int color, int length, bool) { runs.emplace_back(color, length); });
  }
  std::sort(runs.begin(), runs.end(),
            [](auto a, auto b) { return a.first != b.first ? a.first < b.first : a.second > b.second; });

  // Fewest runs of the group starting at `first`, largest first, that bring
  // `missing` layers.
  const auto runsNeeded = [&](std::size_t first, int missing) {
    // Taking the longest runs first gives the smallest count: 3 missing layers and runs of 2, 1
    // and 1 need 2 pours. If all runs of the colour together fall short, this bottle cannot be
    // filled with it.
    int taken = 0;
    for (std::size_t i = first; i < runs.size() && runs[i].first == runs[first].first && missing > 0; ++i) {
      missing -= runs[i].second;
      ++taken;
    }
    return missing > 0 ? kDeadEnd : taken;
  };

  int best = kDeadEnd;
  for (int b = 0; b < puzzle_.bottleCount(); ++b) {
    const auto& traits = bottles[static_cast<std::size_t>(b)];
    if (!traits.needFill) continue;
    if ((state[puzzle_.offset(b)] & Puzzle::kCompletedFlag) != 0) return 0;
    const auto cells = state.subspan(puzzle_.offset(b) + 1, static_cast<std::size_t>(traits.capacity));
    int count = 0;
    bool pure = true;
    while (count < traits.capacity && cells[static_cast<std::size_t>(count)] != 0) {
      // The cells are compared with their hidden bit, so once all equal the first, testing the
      // first for hidden covers them all.
      pure = pure && cells[static_cast<std::size_t>(count)] == cells[0] && !Puzzle::IsHidden(cells[0]);
      ++count;
    }
    // Nothing is ever poured out of it, so a mixed or hidden layer stays, and
    // a bottle that starts full can take no pour.
    if (!pure || count == traits.capacity) continue;
    const int missing = traits.capacity - count;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      // Start only at the first, longest run of each colour; runsNeeded walks the rest of the
      // group. An empty bottle tries each colour, a started one only its own.
      if (i > 0 && runs[i].first == runs[i - 1].first) continue;
      if (count > 0 && runs[i].first != Puzzle::ColorOf(cells[0])) continue;
      best = std::min(best, runsNeeded(i, missing));
    }
  }
  return best;
}

int LowerBound::SortAll(std::span<const std::uint8_t> state) const {
  std::array<int, kColors> bottomRuns{};
  std::array<int, kColors> layers{};
  int minCapacity = kDeadEnd;
  int estimate = 0;
  for (int b = 0; b < puzzle_.bottleCount(); ++b) {
    const int capacity = puzzle_.bottles()[static_cast<std::size_t>(b)].capacity;
    // The smallest capacity allows a colour the most final bottles, so the surplus below is never
    // overstated. Starting from kDeadEnd also keeps the divisor nonzero on a board without
    // bottles.
    minCapacity = std::min(minCapacity, capacity);
    int runCount = 0;
    ForEachRun(state.subspan(puzzle_.offset(b) + 1, static_cast<std::size_t>(capacity)),
               [&](int color, int length, bool bottom) {
                 ++runCount;
                 layers[static_cast<std::size_t>(color)] += length;
                 if (bottom) ++bottomRuns[static_cast<std::size_t>(color)];
               });
    // An empty bottle has no runs and must add 0, not -1.
    estimate += std::max(0, runCount - 1);
  }
  // A colour ends in full bottles only, each holding at least minCapacity.
  for (int c = 0; c < kColors; ++c)
    estimate +=
        std::max(0, bottomRuns[static_cast<std::size_t>(c)] - layers[static_cast<std::size_t>(c)] / minCapacity);
  return estimate;
}

}  // namespace levels
