/*
 * Setters of the debug models, which store a value and tell listeners about it. Most skip an equal
 * value, which ends the echo when a view writes back what it was just told.
 */
#include "ui/techart/debug_element_models.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CalMorren::UI::DebugElements {

void BaseElementModelWithLabelText::SetLabelText(std::string text) {
  if (text == labelText_) return;
  labelText_ = std::move(text);
  OnLabelTextChanged.Raise(labelText_);
}

void Button::SetInteractable(bool value) {
  if (value == interactable_) return;
  interactable_ = value;
  OnInteractableChanged.Raise(value);
}

void Toggle::SetIsOn(bool value) {
  if (value == isOn_) return;
  isOn_ = value;
  OnValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  OnValueSetWithoutNotify.Raise(value);
  isOn_ = value;
}

void InputField::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  OnValueChanged.Raise(text_);
}

void Slider::SetValue(float value) {
  // The tolerance grows with the values: at 100 it is 0.0001, so a change to 100.00005 is ignored.
  // The tiny floor keeps it above zero, so that 0 against 0 counts as equal.
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(value), std::abs(value_)), std::numeric_limits<float>::denorm_min() * 8);
  if (std::abs(value - value_) < tolerance) return;
  value_ = value;
  if (OnValueChangedHandler) OnValueChangedHandler(value);
}

void Dropdown::SetCurrentIndex(int index) {
  currentIndex_ = index;
  CurrentIndexChanged.Raise();
}

}  // namespace CalMorren::UI::DebugElements
