#pragma once

#include <stdexcept>
#include <vector>

#include "engine/runtime/math.h"
#include "engine/runtime/matrix.h"

namespace engine {

class PlayerLoop;

// The state an immediate-mode debug GUI draws with (a loop service): the
// GUI transform that carries its points to the screen and the stack of
// groups, each clipping what is drawn inside it and moving the origin to
// its top left.
class ImmediateGui {
 public:
  explicit ImmediateGui(PlayerLoop& /*loop*/) {}

  Matrix4x4 matrix = Matrix4x4::Identity();

  void BeginGroup(Rect area) { groups_.push_back(area); }
  // Throws std::logic_error without a group to end.
  void EndGroup() {
    if (groups_.empty()) throw std::logic_error("ImmediateGui: EndGroup without BeginGroup");
    groups_.pop_back();
  }
  [[nodiscard]] const std::vector<Rect>& groups() const { return groups_; }
  // A GUI point (inside the current groups) on the screen.
  [[nodiscard]] Vector2 ToScreen(Vector2 point) const {
    for (const Rect& group : groups_) point += Vector2{group.x, group.y};
    return matrix.MultiplyPoint3x4(Vector3{point}).xy();
  }

 private:
  std::vector<Rect> groups_;
};

}  // namespace engine
