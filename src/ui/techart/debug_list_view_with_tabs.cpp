/*
 * Fills a debug panel from named groups of models. BindModelsToTab keeps a pointer to the caller's
 * map, builds a button per group and opens the first one; a button click leads back to ChangeTab,
 * which refills the list from the map. The list creates a cell per item and sets its model, upon
 * which ElementView hides its views and shows the first that accepts the model. The caller's map
 * must therefore outlive its use here.
 */
#include "ui/techart/debug_list_view_with_tabs.h"

#include <stdexcept>

#include "engine/runtime/game_object.h"

namespace CalMorren::UI::DebugElements {

ElementView::ElementView(const ElementView& other)
    : ComponentBase(other),
      layoutElement(other.layoutElement),
      labelView(other.labelView),
      buttonView(other.buttonView),
      toggleView(other.toggleView),
      inputFieldView(other.inputFieldView),
      sliderView(other.sliderView),
      dropdownView(other.dropdownView) {}

void ElementView::RemapReferences(const engine::CloneMap& map) {
  layoutElement = map(layoutElement);
  labelView = map(labelView);
  buttonView = map(buttonView);
  toggleView = map(toggleView);
  inputFieldView = map(inputFieldView);
  sliderView = map(sliderView);
  dropdownView = map(dropdownView);
}

void ElementView::SetObjectsInactive() {
  const auto hide = [](const auto& view) {
    if (view) view->gameObject().SetActive(false);
  };
  hide(labelView);
  hide(buttonView);
  hide(toggleView);
  hide(inputFieldView);
  hide(sliderView);
  hide(dropdownView);
}

void ElementView::ApplyLayoutElementPreffered(const engine::LayoutElement* other) {
  if (other == nullptr || !layoutElement) return;
  layoutElement->set_preferredHeight(other->preferredHeight());
  layoutElement->set_preferredWidth(other->preferredWidth());
}

// The cast is the type test. False means a model of another type or an unassigned view, and lets
// ModelUpdated try the next kind.
template <class TModel, class TView>
bool ElementView::Show(const engine::ObjectRef<TView>& view) {
  auto model = std::dynamic_pointer_cast<TModel>(Model());
  if (!model || !view) return false;
  ApplyLayoutElementPreffered(view->layoutElement.get());
  view->SetModel(std::move(model));
  return true;
}

void ElementView::ModelUpdated() {
  // RefreshItems gives existing cells new models, so a view of another kind may still be active
  // from the last one.
  SetObjectsInactive();
  // In this order, so a model of a derived kind shows as its base kind.
  Show<Label>(labelView) || Show<Button>(buttonView) || Show<Toggle>(toggleView) || Show<InputField>(inputFieldView) ||
      Show<Slider>(sliderView) || Show<Dropdown>(dropdownView);
}

void DebugListViewWithTabs::BindModelsToTab(TabModels& itemsWithTabs) {
  if (itemsWithTabs.empty()) throw std::invalid_argument("BindModelsToTab: no tabs to bind");
  if (tabButtonPrefab_ == nullptr || !tabContent_) throw std::logic_error("BindModelsToTab: no tab button template");
  tabToModelsList_ = &itemsWithTabs;
  for (const auto& [name, models] : itemsWithTabs) {
    ButtonElementView* view = engine::GameObject::Instantiate(*tabButtonPrefab_, tabContent_.get());
    auto tab = std::make_shared<Button>();
    tab->SetLabelText(name);
    // The name is captured by copy because the handler outlives the loop; this is captured as a
    // pointer, so the panel must stay at its address while the buttons live.
    tab->OnClick = [this, name = name] { ChangeTab(name); };
    view->SetModel(tab);
    tabModels_.push_back(std::move(tab));
  }
  // The map is sorted by name, so with tabs "Scene" and "Audio" the panel opens on "Audio".
  ChangeTab(itemsWithTabs.begin()->first);
}

void DebugListViewWithTabs::ChangeTab(const std::string& tabName) {
  currentTab_ = tabName;
  listView_.Clear();
  if (tabToModelsList_ == nullptr) throw std::out_of_range("ChangeTab: no tabs bound");
  listView_.SetItems(tabToModelsList_->at(tabName));
  // Disables the button of the open tab and enables the rest. An unknown name throws at the lookup
  // above, before the buttons change.
  for (const auto& tab : tabModels_) tab->SetInteractable(tab->LabelText() != tabName);
}

void DebugListViewWithTabs::Clear() {
  listView_.Clear();
  if (tabToModelsList_ != nullptr) tabToModelsList_->clear();
  if (auto* content = tabContent_.get()) DestroyChildren(*content);
  tabModels_.clear();
}

}  // namespace CalMorren::UI::DebugElements
