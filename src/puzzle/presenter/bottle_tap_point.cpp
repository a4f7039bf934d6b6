/*
 * Finds the world point of a bottle's tap area by going from its presenter to the view's click
 * handler and its box collider.
 */
#include "puzzle/presenter/bottle_tap_point.h"

#include "engine/ui/collider_2d.h"
#include "puzzle/animation/regular_bottle_view.h"
#include "puzzle/presenter/bottle_presenter.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"

namespace puzzle {

std::optional<engine::Vector3> BottleTapPoint(const BottlePresenterDictionary& presenters, std::int32_t index) {
  const auto presenter = presenters.TryGetValue(index);
  const RegularBottleView* view = presenter ? presenter->View() : nullptr;
  if (view == nullptr || !view->ClickHandler || !view->ClickHandler->activeInHierarchy()) return std::nullopt;
  const auto* collider = view->ClickHandler->GetComponent<engine::BoxCollider2D>();
  if (collider == nullptr) return std::nullopt;
  const engine::Vector2 offset = collider->offset();
  // The offset is local to the click handler: (0, 0.5) on an unrotated handler at (3, 1) with
  // scale 2 gives (3, 2).
  return view->ClickHandler->transform().TransformPoint({offset.x, offset.y, 0});
}

}  // namespace puzzle
