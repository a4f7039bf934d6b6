#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace level {

// Where an overlay must draw to stand over a scene object.
struct SortingData {
  engine::GameObject* Target = nullptr;
  std::string SortingLayerName;
  int SortingOrder = 0;
  float PlaneDistance = 0;

  [[nodiscard]] SortingData AddPlaneDistance(float distance) const {
    SortingData copy = *this;
    copy.PlaneDistance += distance;
    return copy;
  }
  [[nodiscard]] SortingData AddSortingOrder(int order) const {
    SortingData copy = *this;
    copy.SortingOrder += order;
    return copy;
  }
};

}  // namespace level
