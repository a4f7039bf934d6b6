/*
 * Forwards the sorting lookup to the level module, so puzzle code can call it within its own
 * namespace.
 */
#include "puzzle/tips/sorting_data_lookup.h"

#include "level/api/sorting_data_lookup.h"

namespace puzzle {

bool TryCreateSortingData(engine::GameObject& object, const engine::Camera& camera, level::SortingData& data) {
  return level::TryCreateSortingData(object, camera, data);
}

}  // namespace puzzle
