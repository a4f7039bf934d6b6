#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/random.h"
#include "puzzle/model/bottle_color_model.h"
#include "puzzle/model/bottle_model.h"

namespace puzzle {

// The shuffle of one candidate bottle. While pending the model is itself
// the token on both of the bottle's chains. Performing reorders the
// bottle's colour groups at random, always to an order that differs from
// the old one when there is one; each hidden layer moves on its own and a
// hidden layer that lands on top is revealed.
class PowerUpShuffleModel {
 public:
  using Colors = std::vector<BottleColorModel>;
  using Groups = std::vector<Colors>;
  using Order = std::vector<int>;

  static constexpr int RANDOM_SHUFFLE_ATTEMPTS = 16;

  // Draws from `random`, the engine's shared source unless given.
  explicit PowerUpShuffleModel(std::shared_ptr<BottleModel> bottleModel, engine::RandomSource* random = nullptr);
  PowerUpShuffleModel(const PowerUpShuffleModel&) = delete;
  PowerUpShuffleModel& operator=(const PowerUpShuffleModel&) = delete;

  [[nodiscard]] std::int32_t BottleIndex() const { return bottleModel_->BottleIndex(); }
  [[nodiscard]] const std::shared_ptr<BottleModel>& Bottle() const { return bottleModel_; }
  [[nodiscard]] bool IsPending() const { return isPending_; }
  [[nodiscard]] BlockerToken Token() const;

  void Pending();
  void Discard();
  // From a tap on the bottle. Does nothing unless pending and CanPerform
  // (when set) agrees, so a use that cannot be paid changes nothing.
  void Perform();

  // Asked before the bottle changes; the power-up's controller sets it.
  std::function<bool()> CanPerform;

  engine::Event<PowerUpShuffleModel&> Performed;
  engine::Event<PowerUpShuffleModel&> Discarded;
  engine::Event<PowerUpShuffleModel&> Pendied;
  engine::Event<PowerUpShuffleModel&, const Colors&> BeforePerformed;

  // The algorithm's steps.
  static Groups Group(const Colors& colors);
  static Colors BuildShuffledColors(const Groups& groups, const Colors& oldColors, engine::RandomSource& random);
  static void ShuffleOrder(Order& order, engine::RandomSource& random);
  static void FillByOrder(const Groups& groups, const Order& order, Colors& output);
  static bool IsValidShuffleCandidate(const Colors& candidate, const Colors& oldColors, bool requireHiddenVisibleSwap);
  static bool IsSameColorOrder(const Colors& colorsA, const Colors& colorsB);
  static bool HasHiddenAndVisible(const Colors& colors);
  static bool HasHiddenMaskChanged(const Colors& colorsA, const Colors& colorsB);
  static bool TryBuildMandatoryHiddenVisibleSwap(const Groups& groups, const Colors& oldColors, Colors& output);

 private:
  void ReleaseBottle();

  std::shared_ptr<BottleModel> bottleModel_;
  engine::RandomSource* random_;
  bool isPending_ = false;
};

std::string ToString(const PowerUpShuffleModel& model);

}  // namespace puzzle
