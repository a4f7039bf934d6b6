#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/object_ref.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/physics_2d_raycaster.h"
#include "engine/ui/physics_raycaster.h"
#include "engine/ui/raycast_result.h"

namespace ui::helpers {

// Edits the hit list of a pointer pass in place.
class IRaycastFilter {
 public:
  virtual ~IRaycastFilter() = default;
  virtual void Perform(std::vector<engine::RaycastResult>& resultAppendList) = 0;
};

class IFilteredRaycaster {
 public:
  virtual ~IFilteredRaycaster() = default;
  // Null removes the filter.
  virtual void SetFilter(std::shared_ptr<IRaycastFilter> filter) = 0;
};

// An engine raycaster whose filter, when set, sees the whole list after the
// raycaster appended its hits; without one it is the plain raycaster.
template <class Base>
class FilteredRaycaster : public engine::ComponentBase<FilteredRaycaster<Base>, Base>, public IFilteredRaycaster {
 public:
  void SetFilter(std::shared_ptr<IRaycastFilter> value) override { filter = std::move(value); }
  void Raycast(const engine::PointerEventData& data, std::vector<engine::RaycastResult>& results) override {
    Base::Raycast(data, results);
    if (filter) filter->Perform(results);
  }

 private:
  std::shared_ptr<IRaycastFilter> filter;
};

using FilteredGraphicRaycaster = FilteredRaycaster<engine::GraphicRaycaster>;
using FilteredPhysics2DRaycaster = FilteredRaycaster<engine::Physics2DRaycaster>;
using FilteredPhysicsRaycaster = FilteredRaycaster<engine::PhysicsRaycaster>;

// A filtered raycaster component handed out as a service: a filter reaches
// the component while its object lives.
template <class Base>
class FilteredRaycasterHandle final : public IFilteredRaycaster {
 public:
  explicit FilteredRaycasterHandle(FilteredRaycaster<Base>& raycaster) : raycaster_(&raycaster) {}
  void SetFilter(std::shared_ptr<IRaycastFilter> filter) override {
    if (raycaster_) raycaster_->SetFilter(std::move(filter));
  }

 private:
  engine::ObjectRef<FilteredRaycaster<Base>> raycaster_;
};

}  // namespace ui::helpers
