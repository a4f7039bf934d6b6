#pragma once

#include "engine/runtime/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/selectable.h"

namespace engine {

// A value between a minimum and a maximum, set by dragging across the
// control's rect from left (minimum) to right (maximum).
class Slider : public ComponentBase<Slider, Selectable>, public IDragHandler {
 public:
  Slider() = default;
  // A copy has its own, empty value event.
  Slider(const Slider& other)
      : ComponentBase(other),
        min_(other.min_),
        max_(other.max_),
        whole_numbers_(other.whole_numbers_),
        value_(other.value_) {}

  [[nodiscard]] float minValue() const { return min_; }
  void set_minValue(float value);
  [[nodiscard]] float maxValue() const { return max_; }
  void set_maxValue(float value);
  [[nodiscard]] bool wholeNumbers() const { return whole_numbers_; }
  void set_wholeNumbers(bool value);
  [[nodiscard]] float value() const { return value_; }
  // Clamped (and rounded for whole numbers); raises onValueChanged when it
  // changes.
  void set_value(float value);
  void SetValueWithoutNotify(float value) { value_ = Constrain(value); }
  // Where the value lies between minimum and maximum, 0 to 1.
  [[nodiscard]] float normalizedValue() const;

  Event<float>& onValueChanged() { return on_value_changed_; }
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  [[nodiscard]] float Constrain(float value) const;
  void SetFromPointer(const PointerEventData& data);

  float min_ = 0;
  float max_ = 1;
  bool whole_numbers_ = false;
  float value_ = 0;
  Event<float> on_value_changed_;
};

}  // namespace engine
