/*
 * While a candidate is pending, its bottle is blocked for pop and push; Discard just lifts that,
 * and Perform lifts it and reorders the colors. Colors are first cut into groups that move as a
 * whole, then BuildShuffledColors looks for a new order by random tries, then rotations, then
 * single swaps. Performed is raised after the new order is set but before a hidden last color is
 * revealed.
 */
#include "puzzle/powerups/power_up_shuffle_model.h"

#include <numeric>
#include <utility>

#include <fmt/format.h>

namespace puzzle {

// A source passed in is not owned and must outlive the model; null selects the shared one.
PowerUpShuffleModel::PowerUpShuffleModel(std::shared_ptr<BottleModel> bottleModel, engine::RandomSource* random)
    : bottleModel_(std::move(bottleModel)), random_(random != nullptr ? random : &engine::Random::Shared()) {}

BlockerToken PowerUpShuffleModel::Token() const { return BlockerToken::Owner(this, ToString(*this)); }

void PowerUpShuffleModel::Pending() {
  if (isPending_) return;
  isPending_ = true;
  bottleModel_->BlockerForPop().BlockBy(Token());
  bottleModel_->BlockerForPush().BlockBy(Token());
  Pendied.Raise(*this);
}

void PowerUpShuffleModel::Discard() {
  if (!isPending_) return;
  ReleaseBottle();
  isPending_ = false;
  Discarded.Raise(*this);
}

void PowerUpShuffleModel::Perform() {
  if (!isPending_) return;
  // Asked before anything changes, so a refusal leaves the candidate pending and its bottle
  // blocked. With no hook set, the perform goes ahead.
  if (CanPerform && !CanPerform()) return;
  isPending_ = false;
  ReleaseBottle();
  const Colors oldColors = bottleModel_->Colors();
  // Handlers get the old colors while the bottle still holds them.
  BeforePerformed.Raise(*this, oldColors);
  Colors newColors = BuildShuffledColors(Group(oldColors), oldColors, *random_);
  // Moved groups carry the Index of their old place, so each color is renumbered to its new
  // position.
  for (std::size_t i = 0; i < newColors.size(); ++i) newColors[i].Index = static_cast<std::int32_t>(i);
  bottleModel_->SetColors(newColors);
  Performed.Raise(*this);
  // The shuffle may bring a hidden color to the end; it is uncovered and set again before the
  // reveal event, so handlers find it visible in the bottle.
  if (!newColors.empty() && newColors.back().IsHidden) {
    newColors.back().IsHidden = false;
    bottleModel_->SetColors(newColors);
    bottleModel_->OnHiddenColorRevealed.Raise(*bottleModel_, Colors{newColors.back()});
  } else {
    bottleModel_->SetColors(newColors);
  }
}

void PowerUpShuffleModel::ReleaseBottle() {
  bottleModel_->BlockerForPop().UnblockBy(Token());
  bottleModel_->BlockerForPush().UnblockBy(Token());
}

PowerUpShuffleModel::Groups PowerUpShuffleModel::Group(const Colors& colors) {
  Groups groups;
  for (const auto& color : colors) {
    // Neighbours of one visible color stay together, while each hidden color stands alone. Colors
    // 1, 1, hidden 2, hidden 2, 3 give four groups: 1 1, hidden 2, hidden 2, 3.
    const bool startsGroup = groups.empty() || color.IsHidden || groups.back().front().IsHidden ||
                             groups.back().front().ColorId != color.ColorId;
    if (startsGroup) groups.emplace_back();
    groups.back().push_back(color);
  }
  return groups;
}

PowerUpShuffleModel::Colors PowerUpShuffleModel::BuildShuffledColors(const Groups& groups, const Colors& oldColors,
                                                                     engine::RandomSource& random) {
  const int n = static_cast<int>(groups.size());
  if (n < 2) return oldColors;
  // When both kinds are present, the pattern of hidden places must change too: turning 1, 2,
  // hidden 3 into 2, 1, hidden 3 is rejected.
  const bool requireHiddenVisibleSwap = HasHiddenAndVisible(oldColors);
  Order order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  Colors output;
  output.reserve(oldColors.size());
  for (int attempt = 0; attempt < RANDOM_SHUFFLE_ATTEMPTS; ++attempt) {
    ShuffleOrder(order, random);
    FillByOrder(groups, order, output);
    if (IsValidShuffleCandidate(output, oldColors, requireHiddenVisibleSwap)) return output;
  }
  // A fixed search for when the random tries fail. It starts at 1 because a rotation by 0 is the
  // old order; with n 3, r 1 gives 1, 2, 0.
  for (int r = 1; r < n; ++r) {
    for (int j = 0; j < n; ++j) order[static_cast<std::size_t>(j)] = (r + j) % n;
    FillByOrder(groups, order, output);
    if (IsValidShuffleCandidate(output, oldColors, requireHiddenVisibleSwap)) return output;
  }
  if (requireHiddenVisibleSwap && TryBuildMandatoryHiddenVisibleSwap(groups, oldColors, output)) return output;
  // With no acceptable order found, the colors stay as they were, and Perform still goes on to
  // raise Performed.
  return oldColors;
}

void PowerUpShuffleModel::ShuffleOrder(Order& order, engine::RandomSource& random) {
  for (int i = static_cast<int>(order.size()) - 1; i >= 1; --i) {
    // Relies on Range leaving out its upper bound: at i 2 it is asked for 0 to 3, and j must be 0,
    // 1 or 2. Drawing j equal to i leaves that entry in place.
    const int j = random.Range(0, i + 1);
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  }
}

void PowerUpShuffleModel::FillByOrder(const Groups& groups, const Order& order, Colors& output) {
  // The buffer is shared by all tries, so what a rejected one left must go first.
  output.clear();
  for (const int position : order) {
    const auto& group = groups[static_cast<std::size_t>(position)];
    output.insert(output.end(), group.begin(), group.end());
  }
}

bool PowerUpShuffleModel::IsValidShuffleCandidate(const Colors& candidate, const Colors& oldColors,
                                                  bool requireHiddenVisibleSwap) {
  if (IsSameColorOrder(candidate, oldColors)) return false;
  return !requireHiddenVisibleSwap || HasHiddenMaskChanged(candidate, oldColors);
}

// Index is not compared, so swapping two hidden colors with the same ColorId counts as no change.
bool PowerUpShuffleModel::IsSameColorOrder(const Colors& colorsA, const Colors& colorsB) {
  if (colorsA.size() != colorsB.size()) return false;
  for (std::size_t i = 0; i < colorsA.size(); ++i)
    if (colorsA[i].ColorId != colorsB[i].ColorId || colorsA[i].IsHidden != colorsB[i].IsHidden) return false;
  return true;
}

bool PowerUpShuffleModel::HasHiddenAndVisible(const Colors& colors) {
  bool hidden = false;
  bool visible = false;
  for (const auto& color : colors) (color.IsHidden ? hidden : visible) = true;
  return hidden && visible;
}

bool PowerUpShuffleModel::HasHiddenMaskChanged(const Colors& colorsA, const Colors& colorsB) {
  for (std::size_t i = 0; i < colorsA.size() && i < colorsB.size(); ++i)
    if (colorsA[i].IsHidden != colorsB[i].IsHidden) return true;
  return false;
}

bool PowerUpShuffleModel::TryBuildMandatoryHiddenVisibleSwap(const Groups& groups, const Colors& oldColors,
                                                             Colors& output) {
  const std::size_t n = groups.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      // The first color speaks for its group, since a hidden group holds one color and a visible
      // group holds no hidden ones. Swapping the groups 1 1 and hidden 2 gives hidden 2, 1, 1,
      // which moves the hidden place from last to first.
      if (groups[i].front().IsHidden == groups[j].front().IsHidden) continue;
      Order order(n);
      std::iota(order.begin(), order.end(), 0);
      std::swap(order[i], order[j]);
      FillByOrder(groups, order, output);
      if (IsValidShuffleCandidate(output, oldColors, true)) return true;
    }
  }
  return false;
}

std::string ToString(const PowerUpShuffleModel& model) {
  return fmt::format("PowerUpShuffleModel({0}, pending {1})", model.BottleIndex(),
                     model.IsPending() ? "True" : "False");
}

}  // namespace puzzle
