#pragma once

#include "level/api/sorting_data.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace puzzle {

// The sorting an overlay needs to stand over `object`: from the nearest
// sorting group above it (the plane distance is the object's depth in the
// camera's frame), else from the nearest canvas above it; false and an empty
// record when there is neither.
bool TryCreateSortingData(engine::GameObject& object, const engine::Camera& camera, level::SortingData& data);

}  // namespace puzzle
