#pragma once

#include <string>

#include "engine/runtime/component.h"

namespace engine {

// Sorts the renderers below it as one: they take the group's layer, order
// and depth in the frame and keep their own order among themselves. With
// groups inside groups, the outermost enabled one decides.
class SortingGroup : public ComponentBase<SortingGroup> {
 public:
  [[nodiscard]] const std::string& sortingLayerName() const { return sorting_layer_; }
  void set_sortingLayerName(std::string name) { sorting_layer_ = std::move(name); }
  [[nodiscard]] int sortingOrder() const { return sorting_order_; }
  void set_sortingOrder(int order) { sorting_order_ = order; }

 private:
  std::string sorting_layer_ = "Default";
  int sorting_order_ = 0;
};

}  // namespace engine
