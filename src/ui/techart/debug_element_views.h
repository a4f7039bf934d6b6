/*
 * Connects debug element models to UI widgets: two base templates hold the shared behaviour and
 * the concrete views build on them. SetModel stores the model, activates the object and then calls
 * the virtual Init, where the label base subscribes to the model's text. Copy constructors carry
 * over widget references but neither the model nor the subscriptions, so a cloned view stays blank
 * until its own SetModel. RemapReferences passes the copied references through the clone map.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"
#include "ui/techart/debug_element_models.h"

namespace CalMorren::UI::DebugElements {

// A view of one element model; SetModel shows it.
template <class TModel>
class BaseElementView : public engine::Component {
 public:
  // ElementView copies the preferred height and width of this element to its cell just before
  // showing the view; a null reference leaves the cell's size as it was.
  engine::ObjectRef<engine::LayoutElement> layoutElement;

  [[nodiscard]] const std::shared_ptr<TModel>& Model() const { return model_; }
  // The model is stored before Init because overrides read it through Model(). Activation undoes
  // ElementView::SetObjectsInactive, which hides the views before one is chosen. Views with label
  // text need a non-null model, since their Init dereferences it.
  void SetModel(std::shared_ptr<TModel> model) {
    model_ = std::move(model);
    gameObject().SetActive(true);
    Init();
  }
  // Gives up only this view's share; a model also held elsewhere, as the tab models are by
  // DebugListViewWithTabs, lives on.
  void OnDestroy() override { model_.reset(); }
  void RemapReferences(const engine::CloneMap& map) override { layoutElement = map(layoutElement); }

 protected:
  BaseElementView() = default;
  // Leaves model_ empty; a defaulted copy would make the clone share the template's model.
  BaseElementView(const BaseElementView& other) : Component(other), layoutElement(other.layoutElement) {}
  virtual void Init() {}

 private:
  std::shared_ptr<TModel> model_;
};

// A view whose label shows the model's label text, kept in step.
template <class TModel>
class BaseElementViewWithLabelText : public BaseElementView<TModel> {
 public:
  engine::ObjectRef<engine::TextLabel> label;

  void OnDestroy() override {
    // Ends the subscription first: its callback captures this, and the model can outlive the view.
    labelText_.Reset();
    BaseElementView<TModel>::OnDestroy();
  }
  void RemapReferences(const engine::CloneMap& map) override {
    // The base call is needed for layoutElement, which this override does not map itself.
    BaseElementView<TModel>::RemapReferences(map);
    label = map(label);
  }

 protected:
  BaseElementViewWithLabelText() = default;
  BaseElementViewWithLabelText(const BaseElementViewWithLabelText& other)
      : BaseElementView<TModel>(other), label(other.label) {}
  void Init() override {
    // The this-> is required, because Model comes from a base that depends on TModel and plain
    // lookup would not find it.
    const auto& model = this->Model();
    labelText_ = model->OnLabelTextChanged.Subscribe([this](const std::string& text) {
      if (label) label->set_text(text);
    });
    // Shows the current text at once instead of waiting for the first change. The label is
    // optional here and in the callback.
    if (label) label->set_text(model->LabelText());
  }

 private:
  engine::Subscription labelText_;
};

// A text (formatted from the model) that copies the model's text on click.
class LabelElementView : public engine::ComponentBase<LabelElementView, BaseElementView<Label>> {
 public:
  LabelElementView() = default;
  LabelElementView(const LabelElementView& other) : ComponentBase(other), button(other.button), label(other.label) {}

  engine::ObjectRef<engine::Button> button;
  // Belongs to this class because it derives from the plain base, which has no label and does not
  // follow label text.
  engine::ObjectRef<engine::TextLabel> label;

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Init() override;

 private:
  engine::Subscription click_;
};

// In the base list Button is the model type, while engine::Button is the widget. Besides being a
// cell view, this class is the template for the tab buttons.
class ButtonElementView : public engine::ComponentBase<ButtonElementView, BaseElementViewWithLabelText<Button>> {
 public:
  ButtonElementView() = default;
  ButtonElementView(const ButtonElementView& other) : ComponentBase(other), button(other.button) {}

  engine::ObjectRef<engine::Button> button;

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Init() override;

 private:
  // Not named in the copy constructor, so a clone starts without subscriptions.
  engine::Subscription click_, interactable_;
};

class ToggleElementView : public engine::ComponentBase<ToggleElementView, BaseElementViewWithLabelText<Toggle>> {
 public:
  ToggleElementView() = default;
  ToggleElementView(const ToggleElementView& other) : ComponentBase(other), toggle(other.toggle) {}

  engine::ObjectRef<engine::Toggle> toggle;

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Init() override;

 private:
  engine::Subscription toggled_, setWithoutNotify_, valueChanged_;
};

class InputFieldElementView
    : public engine::ComponentBase<InputFieldElementView, BaseElementViewWithLabelText<InputField>> {
 public:
  InputFieldElementView() = default;
  // A reference added to this class has to be listed here too, or clones start with a default one.
  InputFieldElementView(const InputFieldElementView& other) : ComponentBase(other), inputField(other.inputField) {}

  engine::ObjectRef<engine::InputField> inputField;

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Init() override;

 private:
  engine::Subscription endEdit_, valueChanged_;
};

class SliderElementView : public engine::ComponentBase<SliderElementView, BaseElementViewWithLabelText<Slider>> {
 public:
  SliderElementView() = default;
  SliderElementView(const SliderElementView& other)
      : ComponentBase(other), slider(other.slider), textValue(other.textValue) {}

  engine::ObjectRef<engine::Slider> slider;
  // Separate from the inherited label, so this class copies it itself.
  engine::ObjectRef<engine::TextLabel> textValue;

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;
  // The model's Format with the value, or its plain text.
  [[nodiscard]] std::string ValueText(float value) const;

 protected:
  void Init() override;

 private:
  void ShowValue(float value);
  engine::Subscription moved_;
};

// ElementView tries this kind last, after the five others.
class DropdownElementView : public engine::ComponentBase<DropdownElementView, BaseElementViewWithLabelText<Dropdown>> {
 public:
  DropdownElementView() = default;
  DropdownElementView(const DropdownElementView& other) : ComponentBase(other), dropdown(other.dropdown) {}

  engine::ObjectRef<engine::Dropdown> dropdown;

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Init() override;

 private:
  engine::Subscription picked_, indexChanged_;
};

}  // namespace CalMorren::UI::DebugElements
