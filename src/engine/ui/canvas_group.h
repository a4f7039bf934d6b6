#pragma once

#include "engine/runtime/component.h"

namespace engine {

class Transform;

// Fades, disables and hides from pointer raycasts everything below it.
// Groups multiply down the hierarchy up to one that ignores its parents.
class CanvasGroup : public ComponentBase<CanvasGroup> {
 public:
  [[nodiscard]] float alpha() const { return alpha_; }
  void set_alpha(float alpha) { SetDrawInput(alpha_, alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha)); }
  [[nodiscard]] bool interactable() const { return interactable_; }
  void set_interactable(bool value) { interactable_ = value; }
  [[nodiscard]] bool blocksRaycasts() const { return blocks_raycasts_; }
  void set_blocksRaycasts(bool value) { blocks_raycasts_ = value; }
  [[nodiscard]] bool ignoreParentGroups() const { return ignore_parent_groups_; }
  void set_ignoreParentGroups(bool value) { SetDrawInput(ignore_parent_groups_, value); }

  // The combined effect of the enabled groups on `node` and above it.
  [[nodiscard]] static float AlphaAt(const Transform& node);
  [[nodiscard]] static bool InteractableAt(const Transform& node);
  [[nodiscard]] static bool BlocksRaycastsAt(const Transform& node);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace engine
