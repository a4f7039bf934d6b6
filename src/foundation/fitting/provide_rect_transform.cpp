/*
 * Two components copy the width and height of their object's layout rectangle each frame, one into
 * a box collider, the other into a sprite renderer. OnEnable looks up the target and Update writes
 * to it through the shared RectSize.
 */
#include "foundation/fitting/provide_rect_transform.h"

#include <optional>

#include "engine/runtime/game_object.h"
#include "engine/ui/rect_transform.h"

namespace foundation {
namespace {

// The width and height of the component's layout rectangle, none without one.
std::optional<engine::Vector2> RectSize(const engine::Component& component) {
  const auto* rect = component.GetComponent<engine::RectTransform>();
  if (rect == nullptr) return std::nullopt;
  const engine::Rect r = rect->rect();
  return engine::Vector2{r.width, r.height};
}

}  // namespace

// The lookup runs only here, so a collider added later is found at the next enable.
void ProvideRectTransformToBoxCollider::OnEnable() { boxCollider2D = GetComponent<engine::BoxCollider2D>(); }

void ProvideRectTransformToBoxCollider::Update() {
  if (!boxCollider2D) return;
  // Without a layout rectangle the collider keeps the size it has.
  if (const auto size = RectSize(*this)) boxCollider2D->set_size(*size);
}

void ProvideRectTransformToSprite::OnEnable() { spriteRenderer = GetComponent<engine::SpriteRenderer>(); }

void ProvideRectTransformToSprite::Update() {
  if (!spriteRenderer) return;
  if (const auto size = RectSize(*this)) spriteRenderer->set_size(*size);
}

}  // namespace foundation
