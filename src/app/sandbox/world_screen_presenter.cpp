/*
 * Makes the level area, and an orders area when both its sides are above zero, and destroys them
 * with the presenter. Without an orders area its reference stays null.
 */
#include "app/sandbox/world_screen_presenter.h"

#include "engine/runtime/game_object.h"
#include "engine/ui/rect_transform.h"

namespace sandbox {

namespace {

engine::RectTransform* MakeArea(const char* name, engine::Vector3 centre, engine::Vector2 size) {
  // Created without a parent, so the position and size hold in world units.
  auto& area = engine::GameObject::Create(name)->AddComponent<engine::RectTransform>();
  area.set_sizeDelta(size);
  area.set_position(centre);
  return &area;
}

}  // namespace

WorldScreenPresenter::WorldScreenPresenter(engine::Vector3 areaCentre, engine::Vector2 areaSize,
                                           engine::Vector3 ordersCentre, engine::Vector2 ordersSize)
    : area_(MakeArea("Level Area", areaCentre, areaSize)) {
  if (ordersSize.x > 0 && ordersSize.y > 0) orders_ = MakeArea("Orders Area", ordersCentre, ordersSize);
}

WorldScreenPresenter::~WorldScreenPresenter() {
  // Either reference can be null here, for an area never made or one already destroyed.
  for (auto* area : {area_.get(), orders_.get()})
    if (area != nullptr) engine::Object::Destroy(&area->gameObject());
}

}  // namespace sandbox
