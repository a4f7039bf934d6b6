#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/api/style_class_list.h"
#include "engine/runtime/event.h"
#include "engine/ui/visual_element.h"

namespace engine {
class UIDocumentReader;
}

namespace devtools {

// An element of the developer tools window with style classes (markup
// attribute "class").
template <class Base>
class Styled : public Base {
 public:
  using Base::Base;
  [[nodiscard]] StyleClassList& classList() { return classes_; }
  [[nodiscard]] const StyleClassList& classList() const { return classes_; }
  bool SetAttribute(std::string_view attribute, std::string_view value) override {
    if (attribute != "class") return Base::SetAttribute(attribute, value);
    classes_.AddAll(value);
    return true;
  }

 private:
  StyleClassList classes_;
};

using ToolsElement = Styled<engine::VisualElement>;
using ToolsLabel = Styled<engine::TextElement>;

void Show(engine::VisualElement& element, bool shown);
[[nodiscard]] bool IsShown(const engine::VisualElement& element);

class ToolsButton final : public Styled<engine::TextElement> {
 public:
  using Styled::Styled;
  engine::Event<> Clicked;
  // A tap, as the window delivers it.
  void Click() { Clicked.Raise(); }
};

// A labelled field of one value; the tester's edit reports through Changed
// (an edit to a read-only field is ignored).
template <class T>
class ToolsField final : public Styled<engine::TextElement> {
 public:
  explicit ToolsField(std::string label, T value = {}) : Styled(std::move(label)), value_(std::move(value)) {}
  engine::Event<const T&> Changed;

  [[nodiscard]] const T& value() const { return value_; }
  void SetValueWithoutNotify(T value) { value_ = std::move(value); }
  void Edit(T value) {
    if (isReadOnly) return;
    value_ = std::move(value);
    Changed.Raise(value_);
  }

  bool isReadOnly = false;
  bool multiline = false;
  int maxLength = -1;

 private:
  T value_;
};

using ToolsToggle = ToolsField<bool>;
using ToolsTextField = ToolsField<std::string>;
using ToolsIntegerField = ToolsField<int>;
using ToolsFloatField = ToolsField<float>;

// A scrolling column; children go to its content.
class ToolsScrollView final : public Styled<engine::VisualElement> {
 public:
  ToolsScrollView();
  [[nodiscard]] engine::VisualElement* contentContainer() override { return content_; }
  void Clear();

 private:
  engine::VisualElement* content_;
};

// Rows made and bound by the owner, one per item; single selection.
class ToolsListView final : public Styled<engine::VisualElement> {
 public:
  std::vector<std::string> itemsSource;
  std::function<std::unique_ptr<engine::VisualElement>()> makeItem;
  std::function<void(engine::VisualElement&, int)> bindItem;
  engine::Event<const std::vector<std::string>&> selectionChanged;

  // Makes and binds a row per item.
  void Rebuild();
  // The tester picks a row.
  void Select(int index);
  [[nodiscard]] int selectedIndex() const { return selected_; }

 private:
  int selected_ = -1;
};

// Two panes side by side.
class ToolsSplitView final : public Styled<engine::VisualElement> {
 public:
  ToolsSplitView() { style.flexDirection = engine::FlexDirection::Row; }
};

// Registers the window's element tags (Label, Button, ScrollView, ListView,
// TwoPaneSplitView) with a reader.
void RegisterToolsElements(engine::UIDocumentReader& reader);

}  // namespace devtools
