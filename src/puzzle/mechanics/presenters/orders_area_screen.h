#pragma once

namespace engine {
class RectTransform;
}

namespace puzzle {

// A main gameplay screen that has an orders area: the rectangle the row of
// order slots is fitted into.
class IOrdersAreaScreen {
 public:
  virtual ~IOrdersAreaScreen() = default;
  // Null while the area does not exist.
  virtual engine::RectTransform* LevelOrdersViewRectTransform() = 0;
};

}  // namespace puzzle
