/*
 * Searches the graph of canonical board states for a winning pour sequence. Explore pops the most
 * promising state, tests it for a win and lets Expand generate its children, which Add stores once
 * each, scores with the lower bound and queues. The store's ids index nodes_ as well, so the two
 * must grow together. When a won state is popped, Reconstruct follows the parent links back and
 * turns the canonical path into moves on the real board.
 */
#include "levels/solver.h"

#include <algorithm>
#include <limits>

#include "levels/lower_bound.h"
#include "levels/rules.h"
#include "levels/state_store.h"

namespace levels {
namespace {

using Clock = std::chrono::steady_clock;

// Per state: how it was reached and where it stands in the search.
struct Node {
  // Id of the state this one was reached from; kNone marks the root and ends the walk in
  // Reconstruct.
  std::uint32_t parent;
  std::uint16_t cost;
  // Lower bound on the pours left, capped at kDeadEnd; a state at the cap is stored but never
  // queued.
  std::uint16_t bound;
  // Set when the state is popped for expansion, and cleared again if Optimal mode finds a cheaper
  // way to it.
  bool closed;
};

// Open states by priority, lowest first; each bucket is a stack so the
// greedy mode dives.
class OpenList {
 public:
  void Push(std::size_t priority, std::uint32_t id) {
    if (priority >= buckets_.size()) buckets_.resize(priority + 1);
    buckets_[priority].push_back(id);
    // Pop only moves lowest_ upwards, so a push into a lower bucket has to bring it back down.
    lowest_ = std::min(lowest_, priority);
    ++size_;
  }
  [[nodiscard]] bool empty() const { return size_ == 0; }
  // Call only when the list is not empty: the scan for a filled bucket has no end check.
  std::uint32_t Pop() {
    while (buckets_[lowest_].empty()) ++lowest_;
    const auto id = buckets_[lowest_].back();
    buckets_[lowest_].pop_back();
    --size_;
    return id;
  }
  [[nodiscard]] std::size_t bytes() const {
    std::size_t total = buckets_.capacity() * sizeof(buckets_[0]);
    for (const auto& bucket : buckets_) total += bucket.capacity() * sizeof(std::uint32_t);
    return total;
  }

 private:
  std::vector<std::vector<std::uint32_t>> buckets_;
  std::size_t lowest_ = std::numeric_limits<std::size_t>::max();
  std::size_t size_ = 0;
};

class Search {
 public:
  Search(const Board& board, const SolveOptions& options)
      : board_(board),
        puzzle_(board.puzzle),
        options_(options),
        rules_(puzzle_),
        bound_(puzzle_),
        store_(puzzle_.stateSize()),
        child_(puzzle_.stateSize()),
        emptyTried_(puzzle_.symmetricGroups().size()) {}

  SolveResult Run() {
    const auto started = Clock::now();
    SolveResult result;
    result.outcome = Explore(started, result.stats);
    if (result.outcome == Outcome::Solved) result.moves = Reconstruct();
    result.stats.storedStates = store_.size();
    result.stats.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    return result;
  }

 private:
  Outcome Explore(Clock::time_point started, SolveStats& stats) {
    std::vector<std::uint8_t> root(board_.start);
    puzzle_.Canonicalize(root);
    const int rootBound = bound_.Estimate(root);
    // A dead start returns before anything is stored, so the statistics show no states.
    if (rootBound >= LowerBound::kDeadEnd) return Outcome::Unsolvable;
    store_.Insert(root);
    nodes_.push_back({StateStore::kNone, 0, static_cast<std::uint16_t>(rootBound), false});
    open_.Push(Priority(nodes_[0]), 0);

    std::vector<std::uint8_t> current(puzzle_.stateSize());
    while (!open_.empty()) {
      const std::uint32_t id = open_.Pop();
      // This reference holds only until Expand, which may grow nodes_ and move its elements.
      Node& node = nodes_[id];
      // A state queued again after a cheaper path leaves its older entry in the list; whichever
      // entry comes out second is dropped here.
      if (node.closed) continue;
      node.closed = true;
      ++stats.expandedStates;
      const auto key = store_.Key(id);
      // The win is tested when a state is popped, not when it is generated: in Optimal mode a
      // cheaper winning path may still be waiting in the list.
      if (rules_.IsWon(key)) {
        goal_ = id;
        stats.peakBytes = std::max(stats.peakBytes, Bytes());
        return Outcome::Solved;
      }
      // True at expansions 1, 1025, 2049 and so on, which keeps the clock and the memory sum
      // cheap. The search can therefore run somewhat past its time limit.
      if ((stats.expandedStates & 1023) == 1) {
        stats.peakBytes = std::max(stats.peakBytes, Bytes());
        if (Clock::now() - started > options_.timeLimit) return Outcome::BudgetExceeded;
      }
      // Expand works on a copy, because adding children appends to the store's key array, which
      // may move as it grows.
      std::copy(key.begin(), key.end(), current.begin());
      if (!Expand(id, current)) {
        stats.peakBytes = std::max(stats.peakBytes, Bytes());
        return Outcome::BudgetExceeded;
      }
    }
    // Dead ends were left out of the open list, so an empty list means that no live state remains.
    return Outcome::Unsolvable;
  }

  // Adds the successors of state `id`; false when the state budget ran out.
  bool Expand(std::uint32_t id, const std::vector<std::uint8_t>& state) {
    const int count = puzzle_.bottleCount();
    const std::uint16_t cost = static_cast<std::uint16_t>(nodes_[id].cost + 1);
    for (int from = 0; from < count; ++from) {
      if (!rules_.CanPop(state, from)) continue;
      const bool oneColor = rules_.IsSingleVisibleColor(state, from);
      // Reset for each source, since the skip holds only among targets of the same source.
      std::fill(emptyTried_.begin(), emptyTried_.end(), false);
      for (int to = 0; to < count; ++to) {
        const int amount = rules_.PourAmount(state, from, to);
        if (amount < 0) continue;
        const int group = puzzle_.groupOf(to);
        if (rules_.Count(state, to) == 0) {
          // Moving a one-colour bottle into an empty twin only swaps them,
          // unless it fills the twin: a completion counts and may be served.
          if (oneColor && group >= 0 && group == puzzle_.groupOf(from) &&
              amount < puzzle_.bottles()[static_cast<std::size_t>(to)].capacity)
            continue;
          // If twins 4 and 5 are both empty, a pour into 5 gives the same canonical state as one
          // into 4, so only 4 is tried. Bottles with a negative group have no entry in
          // emptyTried_.
          if (group >= 0) {
            if (emptyTried_[static_cast<std::size_t>(group)]) continue;
            emptyTried_[static_cast<std::size_t>(group)] = true;
          }
        }
        std::copy(state.begin(), state.end(), child_.begin());
        rules_.ApplyPour(child_, from, to, amount);
        puzzle_.Canonicalize(child_);
        if (!Add(id, cost)) return false;
      }
    }
    return true;
  }

  bool Add(std::uint32_t parent, std::uint16_t cost) {
    const auto [child, inserted] = store_.Insert(child_);
    if (inserted) {
      const int estimate = bound_.Estimate(child_);
      // Dead ends get a node too; without it the ids of later states would no longer match their
      // place in nodes_.
      nodes_.push_back(
          {parent, cost, static_cast<std::uint16_t>(std::min(estimate, int{LowerBound::kDeadEnd})), false});
      if (estimate < LowerBound::kDeadEnd) open_.Push(Priority(nodes_[child]), child);
      // The state that exceeds the budget is already stored, so storedStates can end one above
      // maxStates.
      return store_.size() <= options_.maxStates;
    }
    Node& known = nodes_[child];
    // A dead end stays dead however it is reached, and an equal cost gains nothing.
    if (known.bound >= LowerBound::kDeadEnd || cost >= known.cost) return true;
    if (options_.mode == SearchMode::AnySolution) {
      // Its place in the greedy order does not depend on the cost; only a
      // state still open takes the shorter way.
      if (!known.closed) {
        known.cost = cost;
        known.parent = parent;
      }
      return true;
    }
    // A shorter way to a known state: take it and search the state again.
    known.cost = cost;
    known.parent = parent;
    known.closed = false;
    open_.Push(Priority(known), child);
    return true;
  }

  // With cost 3 and bound 5, a state goes to bucket 8 in Optimal mode and to bucket 5 in the
  // greedy one.
  [[nodiscard]] std::size_t Priority(const Node& node) const {
    return options_.mode == SearchMode::Optimal ? std::size_t{node.cost} + node.bound : node.bound;
  }

  [[nodiscard]] std::size_t Bytes() const { return store_.bytes() + nodes_.capacity() * sizeof(Node) + open_.bytes(); }

  // The canonical states of the path name the twins only up to their order:
  // replay from the true start, picking at each step a pour whose result is
  // the next state on the path.
  std::vector<Move> Reconstruct() const {
    std::vector<std::uint32_t> path;
    for (std::uint32_t id = goal_; id != StateStore::kNone; id = nodes_[id].parent) path.push_back(id);
    std::reverse(path.begin(), path.end());
    std::vector<Move> moves;
    std::vector<std::uint8_t> state(board_.start);
    std::vector<std::uint8_t> next(state.size());
    std::vector<std::uint8_t> canonical(state.size());
    // Step 0 is the start itself and needs no move.
    for (std::size_t step = 1; step < path.size(); ++step) {
      const auto wanted = store_.Key(path[step]);
      for (const Move move : LegalMoves(puzzle_, state)) {
        next = state;
        rules_.TryPour(next, move);
        // Canonical order is applied to a separate copy. The replayed state keeps the real bottle
        // order, so the recorded indices fit the board.
        canonical = next;
        puzzle_.Canonicalize(canonical);
        if (std::equal(canonical.begin(), canonical.end(), wanted.begin())) {
          moves.push_back(move);
          state.swap(next);
          break;
        }
      }
    }
    return moves;
  }

  // Held by reference, so board and options must outlive the search. puzzle_ is declared ahead of
  // the members that are constructed from it.
  const Board& board_;
  const Puzzle& puzzle_;
  const SolveOptions& options_;
  Rules rules_;
  LowerBound bound_;
  StateStore store_;
  std::vector<Node> nodes_;
  OpenList open_;
  std::vector<std::uint8_t> child_;
  // Per twin group: an empty member was already tried as a target.
  std::vector<char> emptyTried_;
  std::uint32_t goal_ = StateStore::kNone;
};

}  // namespace

std::string_view ToString(Outcome outcome) {
  switch (outcome) {
    case Outcome::Solved: return "solved";
    case Outcome::Unsolvable: return "unsolvable";
    case Outcome::BudgetExceeded: return "budget exceeded";
  }
  return "unknown";
}

// Pours that move 0 layers and only reveal the source's top are included. Moves come ordered by
// source, then by target.
std::vector<Move> LegalMoves(const Puzzle& puzzle, std::span<const std::uint8_t> state) {
  const Rules rules(puzzle);
  std::vector<Move> moves;
  for (int from = 0; from < puzzle.bottleCount(); ++from)
    for (int to = 0; to < puzzle.bottleCount(); ++to)
      if (rules.PourAmount(state, from, to) >= 0) moves.push_back({from, to});
  return moves;
}

SolveResult Solve(const Board& board, const SolveOptions& options) { return Search(board, options).Run(); }

}  // namespace levels
