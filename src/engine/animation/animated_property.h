#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class GameObject;

// One float a clip can drive on an object tree, named "[child/path:]name":
//   localPosition.x|y|z, anchoredPosition.x|y, localScale.x|y|z,
//   rotation.z (degrees), color.r|g|b|a (the object's Graphic),
//   alpha (its CanvasGroup), active (on above 0.5).
// The path names children from `root` by name. Unknown names, paths or
// missing components resolve to nothing.
struct AnimatedProperty {
  std::function<float()> get;
  std::function<void(float)> set;

  static std::optional<AnimatedProperty> Resolve(GameObject& root, std::string_view property);
};

}  // namespace engine
