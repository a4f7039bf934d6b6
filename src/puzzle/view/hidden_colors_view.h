#pragma once

#include <span>
#include <vector>

#include "engine/async/task.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/tween/tween.h"
#include "puzzle/model/bottle_color_model.h"
#include "puzzle/view/water_view.h"

namespace puzzle {

// The question marks over a bottle's hidden layers, one per hidden layer
// from the bottom, at most capacity - 1 of them.
class HiddenColorsView : public engine::ComponentBase<HiddenColorsView> {
 public:
  static constexpr float kMarkDepth = -0.05f;
  static constexpr float kRemoveDuration = 0.15f;

  engine::ObjectRef<WaterView> waterView;
  // The mark copied for each hidden layer (inactive in the prefab).
  engine::ObjectRef<engine::SpriteRenderer> questionTemplate;

  void Initialize(int amount, int capacity);
  // After a shuffle: the n-th mark fades to the slot of the n-th hidden
  // layer from the bottom and back in, over `duration` in all.
  void MoveToIndices(std::span<const BottleColorModel> layers, float duration);
  // Shrinks away the topmost `amount` marks; stops when none is left.
  engine::Task<> PlayAnimationRemoveHiddenColors(int amount);
  engine::tween::Sequence DoFade(float alpha, float duration);
  void Dispose();

  [[nodiscard]] int currentAmount() const { return current_amount_; }
  [[nodiscard]] int currentCapacity() const { return current_capacity_; }
  [[nodiscard]] const std::vector<engine::ObjectRef<engine::SpriteRenderer>>& questionInstances() const {
    return question_instances_;
  }

 private:
  [[nodiscard]] engine::Vector3 SlotLocalPosition(int index) const;

  std::vector<engine::ObjectRef<engine::SpriteRenderer>> question_instances_;
  int current_capacity_ = 0;
  int current_amount_ = 0;
};

}  // namespace puzzle
