/*
 * Lowers a screen's safe-area anchor to clear the top inset, converting pixels to canvas units by
 * the parent canvas's scale.
 */
#include "ui/helpers/screen_with_safe_area.h"

#include <algorithm>

#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"

namespace ui::helpers {

void ScreenWithSafeArea::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  // The copy constructor takes over the source's pointer, so without this a clone would move the
  // source's anchor.
  safeAreaAnchor = map(safeAreaAnchor);
}

void ScreenWithSafeArea::SetSafeAreaOffset(float offset) {
  if (safeAreaAnchor == nullptr) return;
  const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
  const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
  // At scale 2 an inset of 120 pixels is 60 units and gives -30; one of 40 pixels gives 10, which
  // is capped at 0.
  const float y = std::min(SafeAreaOverlap - offset / scale, 0.0f);
  if (safeAreaUseOffset) {
    engine::Vector2 top = safeAreaAnchor->offsetMax();
    top.y = y;
    safeAreaAnchor->set_offsetMax(top);
  } else {
    engine::Vector2 position = safeAreaAnchor->anchoredPosition();
    position.y = y;
    safeAreaAnchor->set_anchoredPosition(position);
  }
}

}  // namespace ui::helpers
