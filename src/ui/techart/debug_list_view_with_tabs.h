#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/object_ref.h"
#include "ui/techart/debug_element_views.h"
#include "ui/techart/list_view.h"

namespace CalMorren::UI::DebugElements {

using ElementModelPtr = std::shared_ptr<IElementModel>;

// A list cell holding one view of every element kind; it shows the one that
// matches its model and takes that view's preferred size.
class ElementView : public engine::ComponentBase<ElementView, ListViewCell<ElementModelPtr>> {
 public:
  ElementView() = default;
  ElementView(const ElementView& other);

  engine::ObjectRef<engine::LayoutElement> layoutElement;
  engine::ObjectRef<LabelElementView> labelView;
  engine::ObjectRef<ButtonElementView> buttonView;
  engine::ObjectRef<ToggleElementView> toggleView;
  engine::ObjectRef<InputFieldElementView> inputFieldView;
  engine::ObjectRef<SliderElementView> sliderView;
  engine::ObjectRef<DropdownElementView> dropdownView;

  void SetObjectsInactive();
  void ApplyLayoutElementPreffered(const engine::LayoutElement* other);
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void ModelUpdated() override;

 private:
  template <class TModel, class TView>
  bool Show(const engine::ObjectRef<TView>& view);
};

// Tabbed debug panel: one tab button per group of models and, below, the
// current tab's elements.
class DebugListViewWithTabs {
 public:
  using DebugListView = SimpleListView<ElementView, ElementModelPtr>;
  using TabModels = std::map<std::string, std::vector<ElementModelPtr>>;

  DebugListViewWithTabs(engine::Transform* tabContent, const ButtonElementView* tabButtonPrefab, DebugListView listView)
      : tabContent_(tabContent), tabButtonPrefab_(tabButtonPrefab), listView_(std::move(listView)) {}

  // Holds the caller's map. Throws std::invalid_argument for an empty one.
  // Earlier tab buttons stay: Clear before binding again.
  void BindModelsToTab(TabModels& itemsWithTabs);
  // Throws std::out_of_range for a tab that is not bound (after clearing
  // the list).
  void ChangeTab(const std::string& tabName);
  [[nodiscard]] const std::string& CurrentTab() const { return currentTab_; }
  void SetCurrentTab(const std::string& tabName) { ChangeTab(tabName); }
  // Empties the list, the caller's map and the tab buttons.
  void Clear();
  void RefreshCurrentTabItems() { listView_.RefreshItems(); }
  void RefreshCurrentTabItems(const std::vector<ElementModelPtr>& items) { listView_.RefreshItems(items); }

  [[nodiscard]] const std::vector<std::shared_ptr<Button>>& TabButtons() const { return tabModels_; }
  [[nodiscard]] const DebugListView& List() const { return listView_; }

 private:
  engine::ObjectRef<engine::Transform> tabContent_;
  const ButtonElementView* tabButtonPrefab_;
  DebugListView listView_;
  TabModels* tabToModelsList_ = nullptr;
  std::vector<std::shared_ptr<Button>> tabModels_;
  std::string currentTab_;
};

}  // namespace CalMorren::UI::DebugElements
