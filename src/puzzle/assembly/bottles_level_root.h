#pragma once

#include "engine/runtime/math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace puzzle {

// The board's root object, under which every bottle view is placed. The
// object lives in the active scene and goes with it.
class BottlesLevelRoot {
 public:
  BottlesLevelRoot();

  [[nodiscard]] engine::Transform& Parent() const;
  // Places a view under the root at `localPosition`, unscaled and unrotated.
  void Push(engine::Transform& transform, engine::Vector3 localPosition) const;
  void SetScale(engine::Vector3 scale) const;
  void SetPosition(engine::Vector3 position) const;

 private:
  engine::Transform* parent_;
};

}  // namespace puzzle
