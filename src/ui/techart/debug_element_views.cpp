/*
 * Binds debug models to the controls that show them. Awake subscribes to the control and passes
 * user input to the model; Init copies the model's state into the control and, where the model can
 * change later, subscribes to its events. Init needs a model to be set, whereas the Awake handlers
 * also cope with having none. Views that listen to a model drop those subscriptions in OnDestroy.
 */
#include "ui/techart/debug_element_views.h"

#include <stdexcept>

#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/clipboard.h"
#include "foundation/text_format.h"

namespace CalMorren::UI::DebugElements {
namespace {

// Debug texts come from code; a bad format shows as written.
template <class T>
std::string FormatOrRaw(const std::string& format, const T& value) {
  try {
    return Calmorren::Format(format, value);
  } catch (const std::invalid_argument& error) {
    // Only a malformed format is caught here; other exceptions pass through to the caller.
    engine::Log::Warning(std::string("Debug element: ") + error.what());
    return format;
  }
}

}  // namespace

void LabelElementView::Awake() {
  if (!button) return;
  click_ = button->onClick().Subscribe([this] {
    const auto& model = Model();
    // Without text to copy, the clipboard stays as it was and OnCopied is not called.
    if (!model || model->TextToCopy.empty()) return;
    engine::PlayerLoop::Current().Service<engine::Clipboard>().set_text(model->TextToCopy);
    if (model->OnCopied) model->OnCopied();
  });
}

void LabelElementView::RemapReferences(const engine::CloneMap& map) {
  BaseElementView::RemapReferences(map);
  // Each control pointer of a view has to go through the map here; one left out would keep its old
  // target.
  button = map(button);
  label = map(label);
}

void LabelElementView::Init() {
  if (label) label->set_text(FormatOrRaw(Model()->LabelTextFormat, Model()->TextToCopy));
}

void ButtonElementView::Awake() {
  if (!button) return;
  click_ = button->onClick().Subscribe([this] {
    // OnClick is looked up at each click, so a handler set or replaced after Awake still takes
    // effect.
    if (Model() && Model()->OnClick) Model()->OnClick();
  });
}

void ButtonElementView::Init() {
  BaseElementViewWithLabelText::Init();
  if (button) button->set_interactable(Model()->Interactable());
  interactable_ = Model()->OnInteractableChanged.Subscribe([this](bool value) {
    if (button) button->set_interactable(value);
  });
}

void ButtonElementView::OnDestroy() {
  // The handler captures this view, so it must not stay subscribed to the model once the view is
  // gone.
  interactable_.Reset();
  BaseElementViewWithLabelText::OnDestroy();
}

void ButtonElementView::RemapReferences(const engine::CloneMap& map) {
  BaseElementViewWithLabelText::RemapReferences(map);
  button = map(button);
}

void ToggleElementView::Awake() {
  if (!toggle) return;
  toggled_ = toggle->onValueChanged().Subscribe([this](bool value) {
    const auto& model = Model();
    if (!model) return;
    // Runs before the model is updated, so a handler that reads IsOn() still sees the old value
    // and should use its argument.
    if (model->OnValueChangedHandler) model->OnValueChangedHandler(value);
    model->SetIsOn(value);  // raises OnValueChanged only when it differs
  });
}

void ToggleElementView::Init() {
  BaseElementViewWithLabelText::Init();
  gameObject().SetActive(true);
  // Set without notifying, so that showing a model does not count as a user's change and call its
  // handler.
  if (toggle) toggle->SetIsOnWithoutNotify(Model()->IsOn());
  setWithoutNotify_ = Model()->OnValueSetWithoutNotify.Subscribe([this](bool value) {
    if (toggle) toggle->SetIsOnWithoutNotify(value);
  });
  valueChanged_ = Model()->OnValueChanged.Subscribe([this](bool value) {
    // If the toggle reports this change, the Awake handler calls SetIsOn with the value the model
    // already holds, and the loop ends there.
    if (toggle) toggle->set_isOn(value);
  });
}

void ToggleElementView::OnDestroy() {
  setWithoutNotify_.Reset();
  valueChanged_.Reset();
  BaseElementViewWithLabelText::OnDestroy();
}

void ToggleElementView::RemapReferences(const engine::CloneMap& map) {
  BaseElementViewWithLabelText::RemapReferences(map);
  toggle = map(toggle);
}

void InputFieldElementView::Awake() {
  if (!inputField) return;
  endEdit_ = inputField->onEndEdit().Subscribe([this](const std::string& text) {
    const auto& model = Model();
    if (!model) return;
    // Stored before the handler runs, the other way round from the toggle, so OnEndEditHandler
    // finds the new text in the model. A changed text also comes back through OnValueChanged and
    // is written to the field without notifying.
    model->SetText(text);
    if (model->OnEndEditHandler) model->OnEndEditHandler(text);
  });
}

void InputFieldElementView::Init() {
  BaseElementViewWithLabelText::Init();
  if (inputField) {
    // The content type goes in before the text, so the field already has its type when the text
    // arrives.
    inputField->set_contentType(Model()->ContentType);
    inputField->SetTextWithoutNotify(Model()->Text());
  }
  valueChanged_ = Model()->OnValueChanged.Subscribe([this](const std::string& text) {
    if (inputField) inputField->SetTextWithoutNotify(text);
  });
}

void InputFieldElementView::OnDestroy() {
  valueChanged_.Reset();
  BaseElementViewWithLabelText::OnDestroy();
}

void InputFieldElementView::RemapReferences(const engine::CloneMap& map) {
  BaseElementViewWithLabelText::RemapReferences(map);
  inputField = map(inputField);
}

void SliderElementView::Awake() {
  if (!slider) return;
  // The player's value goes to the handler only; the model keeps its own.
  moved_ = slider->onValueChanged().Subscribe([this](float value) {
    if (Model() && Model()->OnValueChangedHandler) Model()->OnValueChangedHandler(value);
    ShowValue(value);
  });
}

void SliderElementView::Init() {
  BaseElementViewWithLabelText::Init();
  const auto& model = Model();
  if (slider) {
    // The range and whole-number setting come before the value, so that the value is not fitted to
    // the limits of an earlier model.
    slider->set_minValue(model->Min);
    slider->set_maxValue(model->Max);
    slider->set_wholeNumbers(model->WholeNumbers);
    slider->SetValueWithoutNotify(model->Value());
  }
  ShowValue(model->Value());
}

std::string SliderElementView::ValueText(float value) const {
  const auto& model = Model();
  // The model can be null here, because the slider may report a move before one is set. The
  // built-in "{0}" skips FormatOrRaw, which is needed only for formats supplied by a model.
  return model == nullptr || model->Format.empty() ? Calmorren::Format("{0}", value)
                                                   : FormatOrRaw(model->Format, value);
}

void SliderElementView::ShowValue(float value) {
  if (textValue) textValue->set_text(ValueText(value));
}

void SliderElementView::RemapReferences(const engine::CloneMap& map) {
  BaseElementViewWithLabelText::RemapReferences(map);
  slider = map(slider);
  textValue = map(textValue);
}

void DropdownElementView::Awake() {
  if (!dropdown) return;
  picked_ = dropdown->onValueChanged().Subscribe([this](int index) {
    const auto& model = Model();
    if (!model) return;
    const auto i = static_cast<std::size_t>(index);
    // An index outside Options, including a negative one that turns huge in the cast, passes an
    // empty text to the handler.
    if (model->OnValueChanged) model->OnValueChanged(index, i < model->Options.size() ? model->Options[i] : "");
    // Stored without raising CurrentIndexChanged, since the dropdown already shows this choice. It
    // comes after the handler, which therefore still finds the previous index in the model.
    model->SetCurrentIndexWithoutNotify(index);
  });
}

void DropdownElementView::Init() {
  BaseElementViewWithLabelText::Init();
  if (dropdown) {
    // Old options are removed first, or a second Init would append to them. The index is set last,
    // when the entries it refers to exist.
    dropdown->ClearOptions();
    dropdown->AddOptions(Model()->Options);
    dropdown->SetValueWithoutNotify(Model()->CurrentIndex());
  }
  indexChanged_ = Model()->CurrentIndexChanged.Subscribe([this] {
    // Takes the index from the model, as the event carries none, and does not notify, so a
    // selection made by code does not call the model's OnValueChanged.
    if (dropdown && Model()) dropdown->SetValueWithoutNotify(Model()->CurrentIndex());
  });
}

void DropdownElementView::OnDestroy() {
  indexChanged_.Reset();
  BaseElementViewWithLabelText::OnDestroy();
}

void DropdownElementView::RemapReferences(const engine::CloneMap& map) {
  BaseElementViewWithLabelText::RemapReferences(map);
  dropdown = map(dropdown);
}

}  // namespace CalMorren::UI::DebugElements
