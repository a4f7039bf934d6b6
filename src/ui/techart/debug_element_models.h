#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/ui/input_field.h"

namespace CalMorren::UI::DebugElements {

// Plain data that a debug panel shows as controls; views and models keep
// each other in step through the change events.
class IElementModel {
 public:
  virtual ~IElementModel() = default;
};

class BaseElementModelWithLabelText : public IElementModel {
 public:
  engine::Event<const std::string&> OnLabelTextChanged;
  [[nodiscard]] const std::string& LabelText() const { return labelText_; }
  // A different text is stored and raised; an equal one does nothing.
  void SetLabelText(std::string text);

 private:
  std::string labelText_;
};

class Label : public IElementModel {
 public:
  std::string LabelTextFormat = "{0}";  // shown with TextToCopy
  std::string TextToCopy;
  std::function<void()> OnCopied;
};

class Button : public BaseElementModelWithLabelText {
 public:
  std::function<void()> OnClick;
  engine::Event<bool> OnInteractableChanged;
  [[nodiscard]] bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);

 private:
  bool interactable_ = true;
};

class Toggle : public BaseElementModelWithLabelText {
 public:
  std::function<void(bool)> OnValueChangedHandler;
  engine::Event<bool> OnValueSetWithoutNotify;
  engine::Event<bool> OnValueChanged;
  [[nodiscard]] bool IsOn() const { return isOn_; }
  void SetIsOn(bool value);
  // Raises OnValueSetWithoutNotify only, then stores the value.
  void SetIsOnWithoutNotify(bool value);

 private:
  bool isOn_ = false;
};

class InputField : public BaseElementModelWithLabelText {
 public:
  engine::InputField::ContentType ContentType = engine::InputField::ContentType::Standard;
  std::function<void(const std::string&)> OnEndEditHandler;
  engine::Event<const std::string&> OnValueChanged;
  [[nodiscard]] const std::string& Text() const { return text_; }
  void SetText(std::string text);

 private:
  std::string text_;
};

class Slider : public BaseElementModelWithLabelText {
 public:
  float Min = 0;
  float Max = 1;
  bool WholeNumbers = false;
  std::string Format;  // empty: the value's plain text
  std::function<void(float)> OnValueChangedHandler;
  [[nodiscard]] float Value() const { return value_; }
  // A value not approximately equal to the stored one is stored and handed
  // to OnValueChangedHandler.
  void SetValue(float value);

 private:
  float value_ = 0;
};

class Dropdown : public BaseElementModelWithLabelText {
 public:
  std::function<void(int, const std::string&)> OnValueChanged;
  std::vector<std::string> Options;
  engine::Event<> CurrentIndexChanged;
  [[nodiscard]] int CurrentIndex() const { return currentIndex_; }
  // Always stores and raises CurrentIndexChanged, even for the same index.
  void SetCurrentIndex(int index);
  void SetCurrentIndexWithoutNotify(int index) { currentIndex_ = index; }

 private:
  int currentIndex_ = 0;
};

}  // namespace CalMorren::UI::DebugElements
