#pragma once

namespace flow {

// A view whose drawing order among overlays can be set.
class IVisuallySortable {
 public:
  virtual ~IVisuallySortable() = default;
  [[nodiscard]] virtual int SortingOrder() const = 0;
  virtual void SetSortingOrder(int order) = 0;
};

}  // namespace flow
