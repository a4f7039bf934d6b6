/*
 * Turns pointer positions into a constrained number. Presses and drags are mapped through the
 * control's rect to a fraction of the range, and set_value constrains the result and raises the
 * event. Changing a bound or the rounding runs the current value through the same path, so that
 * can raise the event too.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::set_minValue(float value) {
  min_ = value;
  set_value(value_);
}

void Slider::set_maxValue(float value) {
  max_ = value;
  set_value(value_);
}

void Slider::set_wholeNumbers(bool value) {
  whole_numbers_ = value;
  set_value(value_);
}

float Slider::Constrain(float value) const {
  // std::clamp needs ordered bounds, and the minimum may be set above the maximum.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  value = std::clamp(value, lo, hi);
  return whole_numbers_ ? std::round(value) : value;
}

void Slider::set_value(float value) {
  const float constrained = Constrain(value);
  if (constrained == value_) return;
  value_ = constrained;
  on_value_changed_.Raise(value_);
}

// Equal bounds would divide by zero, so they read as 0.
float Slider::normalizedValue() const { return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_); }

void Slider::SetFromPointer(const PointerEventData& data) {
  if (!IsInteractable()) return;
  const auto* rect = dynamic_cast<const RectTransform*>(&transform());
  if (rect == nullptr) return;
  const Canvas* canvas = GetComponentInParent<Canvas>();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, data.position,
                                                                canvas ? canvas->eventCamera() : nullptr, local))
    return;
  const Rect area = rect->rect();
  // With area.x -100 and width 200, local x -50 gives t 0.25; a range of 10 to 20 then yields
  // 12.5, or 13 in whole numbers.
  const float t = area.width > 0 ? Clamp01((local.x - area.x) / area.width) : 0.0f;
  set_value(min_ + (max_ - min_) * t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) { SetFromPointer(data); }

}  // namespace engine
