/*
 * Binds debug models to a tabbed list panel and checks that values travel the right way between a
 * model and the control that shows it. The fixture builds the templates by hand; a test makes
 * models, puts them in a tab map, binds the map to a panel and reaches the resulting controls
 * through Cell(). Changes are then made from both sides, as code setting the model and as a player
 * using the control, and the handlers are counted to show that neither echoes back. The panel
 * works on the caller's map, so the tests declare the map before the panel and it is destroyed
 * later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clipboard.h"
#include "engine/ui/ui_test_objects.h"
#include "ui/techart/debug_list_view_with_tabs.h"

namespace CalMorren::UI::DebugElements {
namespace {

// The panel's templates as an editor would set them up: a tab button and a
// list cell with one view of each kind, every view with its control.
class DebugPanelTest : public ::testing::Test {
 protected:
  DebugPanelTest() {
    loop_.Service<engine::World>();
    engine::RectTransform& root = engine::MakeRect("Canvas");
    root.gameObject().AddComponent<engine::Canvas>();
    tabs_ = &engine::MakeRect("Tabs", &root);
    list_ = &engine::MakeRect("List", &root);
    templates_ = engine::GameObject::Create("Templates");
    // The templates sit under an inactive parent, so they stay inactive in the scene themselves
    // while the panel makes its cells and tab buttons from them.
    templates_->SetActive(false);

    tabButton_ = &MakeView<ButtonElementView>("TabButton", &templates_->transform());
    tabButton_->button = &tabButton_->gameObject().AddComponent<engine::Button>();

    engine::RectTransform& cellRect = engine::MakeRect("Cell", &templates_->transform());
    cell_ = &cellRect.gameObject().AddComponent<ElementView>();
    cell_->layoutElement = &cellRect.gameObject().AddComponent<engine::LayoutElement>();
    auto& label = MakeView<LabelElementView>("Label", &cellRect);
    label.button = &label.gameObject().AddComponent<engine::Button>();
    // Replaces the caption that MakeView assigned: a label view shows its text on its own object,
    // the one that also carries the button.
    label.label = &label.gameObject().AddComponent<engine::TextLabel>();
    cell_->labelView = &label;
    auto& button = MakeView<ButtonElementView>("Button", &cellRect);
    button.button = &button.gameObject().AddComponent<engine::Button>();
    // Gives the button view a height of its own, so the first test can see that a cell takes its
    // height from the view it shows.
    button.layoutElement->set_preferredHeight(88);
    cell_->buttonView = &button;
    auto& toggle = MakeView<ToggleElementView>("Toggle", &cellRect);
    toggle.toggle = &toggle.gameObject().AddComponent<engine::Toggle>();
    cell_->toggleView = &toggle;
    auto& input = MakeView<InputFieldElementView>("Input", &cellRect);
    input.inputField = &input.gameObject().AddComponent<engine::InputField>();
    cell_->inputFieldView = &input;
    auto& slider = MakeView<SliderElementView>("Slider", &cellRect);
    slider.slider = &slider.gameObject().AddComponent<engine::Slider>();
    // The value text is separate from the caption, so the number can change while the slider's
    // name stays.
    slider.textValue = &engine::MakeRect("Value", &slider.transform()).gameObject().AddComponent<engine::TextLabel>();
    cell_->sliderView = &slider;
    auto& dropdown = MakeView<DropdownElementView>("Dropdown", &cellRect);
    dropdown.dropdown = &dropdown.gameObject().AddComponent<engine::Dropdown>();
    cell_->dropdownView = &dropdown;
  }

  template <class TView>
  TView& MakeView(const char* name, engine::Transform* parent) {
    engine::RectTransform& rect = engine::MakeRect(name, parent);
    auto& view = rect.gameObject().AddComponent<TView>();
    view.layoutElement = &rect.gameObject().AddComponent<engine::LayoutElement>();
    view.label = &engine::MakeRect("Caption", &rect).gameObject().AddComponent<engine::TextLabel>();
    return view;
  }

  DebugListViewWithTabs MakePanel() {
    return DebugListViewWithTabs(&tabs_->transform(), tabButton_,
                                 DebugListViewWithTabs::DebugListView(&list_->transform(), cell_));
  }
  // Uses at(), so a missing cell fails with an exception instead of reading past the list. Call it
  // after BindModelsToTab, which fills the list.
  ElementView& Cell(const DebugListViewWithTabs& panel, std::size_t i) { return *panel.List().Cells().at(i); }
  void EndFrame() { loop_.StepFrame(1.0 / 60); }

  engine::PlayerLoop loop_;
  engine::RectTransform* tabs_ = nullptr;
  engine::RectTransform* list_ = nullptr;
  engine::GameObject* templates_ = nullptr;
  ButtonElementView* tabButton_ = nullptr;
  ElementView* cell_ = nullptr;
};

template <class T>
std::shared_ptr<T> Named(const std::string& text) {
  auto model = std::make_shared<T>();
  model->SetLabelText(text);
  return model;
}

TEST_F(DebugPanelTest, TabsListTheirElementsAndDisableTheCurrentButton) {
  DebugListViewWithTabs::TabModels tabs{
      {"Ads", {Named<Button>("Show"), Named<Toggle>("Test mode")}},
      {"Cheats", {Named<Slider>("Coins")}},
      {"Levels", {Named<InputField>("Level")}},
  };
  auto panel = MakePanel();
  // Binding also opens the first tab. Its button is made non-interactable, which both marks the
  // current tab and stops it from being clicked again.
  panel.BindModelsToTab(tabs);
  ASSERT_EQ(tabs_->childCount(), 3);
  const auto interactable = [&] {
    std::vector<bool> flags;
    for (int i = 0; i < tabs_->childCount(); ++i)
      flags.push_back(tabs_->GetChild(i)->GetComponent<engine::Button>()->interactable());
    return flags;
  };
  EXPECT_EQ(interactable(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(panel.CurrentTab(), "Ads");
  ASSERT_EQ(panel.List().Cells().size(), 2u);
  // A cell carries a view of each kind and activates the one that matches its model, so the first
  // cell shows its button view and hides its toggle view.
  EXPECT_TRUE(Cell(panel, 0).buttonView->gameObject().activeSelf());
  EXPECT_FALSE(Cell(panel, 0).toggleView->gameObject().activeSelf());
  EXPECT_EQ(Cell(panel, 0).layoutElement->preferredHeight(), 88);
  EXPECT_EQ(Cell(panel, 1).toggleView->label->text(), "Test mode");

  // Clicking the second tab's button.
  engine::PointerEventData click;
  tabs_->GetChild(1)->GetComponent<engine::Button>()->OnPointerClick(click);
  EXPECT_EQ(interactable(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(panel.CurrentTab(), "Cheats");
  // Step a frame before counting children, so that removals which wait for the end of the frame
  // are included. One cell is left, for the single slider under Cheats.
  EndFrame();
  EXPECT_EQ(list_->childCount(), 1);

  EXPECT_THROW(panel.ChangeTab("Missing"), std::out_of_range);
  panel.Clear();
  EndFrame();
  // Clear empties the map that was passed in, not a copy, so the caller loses its models too.
  EXPECT_TRUE(tabs.empty());
  EXPECT_EQ(tabs_->childCount(), 0);
  // An empty map has no first tab to open, so binding it is refused.
  DebugListViewWithTabs::TabModels none;
  EXPECT_THROW(panel.BindModelsToTab(none), std::invalid_argument);
}

TEST_F(DebugPanelTest, ToggleAndInputViewsFollowTheirModels) {
  auto toggle = Named<Toggle>("Sound");
  auto input = Named<InputField>("Seed");
  int handled = 0, changed = 0;
  std::vector<std::string> endEdits;
  toggle->OnValueChangedHandler = [&](bool) { ++handled; };
  input->OnEndEditHandler = [&](const std::string& text) { endEdits.push_back(text); };
  engine::Subscription s = input->OnValueChanged.Subscribe([&](const std::string&) { ++changed; });
  DebugListViewWithTabs::TabModels tabs{{"Main", {toggle, input}}};
  auto panel = MakePanel();
  panel.BindModelsToTab(tabs);
  engine::Toggle& shownToggle = *Cell(panel, 0).toggleView->toggle;
  engine::InputField& shownInput = *Cell(panel, 1).inputFieldView->inputField;

  // The value goes from the model to the control, whose change calls the handler. The count must
  // be 1 here: 2 would mean that the control's answer had set the model a second time.
  toggle->SetIsOn(true);  // from code
  EXPECT_TRUE(shownToggle.isOn());
  // The control still follows, but the handler is skipped, so the count stays at 1.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(shownToggle.isOn());
  EXPECT_EQ(handled, 1);  // the code's set went through the toggle once

  engine::PointerEventData click;
  shownToggle.OnPointerClick(click);  // the player
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(handled, 2);

  shownInput.Edit("42");
  shownInput.EndEdit();
  EXPECT_EQ(input->Text(), "42");
  // Ending an edit is reported even if the text is the same, while a value change is reported just
  // for new text. Hence two entries in endEdits and one change.
  shownInput.EndEdit();  // the same text again
  EXPECT_EQ(endEdits, (std::vector<std::string>{"42", "42"}));
  EXPECT_EQ(changed, 1);
  input->SetText("7");
  EXPECT_EQ(shownInput.text(), "7");
}

TEST_F(DebugPanelTest, SliderDragsReachTheHandlerButNotTheModel) {
  auto slider = Named<Slider>("Speed");
  slider->Min = 0;
  slider->Max = 10;
  slider->WholeNumbers = true;
  slider->Format = "{0} x";
  // Set before the handler is attached, so the list of values holds the drags alone.
  slider->SetValue(3);
  std::vector<float> values;
  slider->OnValueChangedHandler = [&](float v) { values.push_back(v); };
  std::vector<ElementModelPtr> items{slider};
  DebugListViewWithTabs::TabModels tabs{{"Main", items}};
  auto panel = MakePanel();
  panel.BindModelsToTab(tabs);
  SliderElementView& view = *Cell(panel, 0).sliderView;
  EXPECT_EQ(view.slider->value(), 3);
  EXPECT_EQ(view.textValue->text(), "3 x");

  // WholeNumbers rounds 5.4 to 5 before the handler sees it. The model keeps 3: a handler that
  // wants the dragged value kept has to store it itself.
  view.slider->set_value(5.4f);  // dragged
  view.slider->set_value(8);
  EXPECT_EQ(values, (std::vector<float>{5, 8}));
  EXPECT_EQ(view.textValue->text(), "8 x");
  EXPECT_EQ(slider->Value(), 3);

  // Refreshing copies the model's 3 back over the dragged 8. The view reference taken earlier is
  // used again afterwards, so the refresh has to update the cells in place and not rebuild them.
  panel.RefreshCurrentTabItems();
  EXPECT_EQ(view.slider->value(), 3);
  EXPECT_EQ(view.textValue->text(), "3 x");
  EXPECT_EQ(values.size(), 2u);  // putting it back calls no handler
}

TEST_F(DebugPanelTest, SliderValueEqualityIsApproximate) {
  Slider slider;
  int calls = 0;
  slider.OnValueChangedHandler = [&](float) { ++calls; };
  slider.SetValue(1000);
  // The allowed difference grows with the value: at 1000 it is about 0.001, so a step of 0.0001
  // counts as equal and calls nothing. The step to 1001 is well outside it and makes the second
  // call.
  slider.SetValue(1000.0001f);  // within 1e-6 of the magnitude
  slider.SetValue(1001);
  EXPECT_EQ(calls, 2);
}

TEST_F(DebugPanelTest, DropdownPicksReportAndCodeMovesTheSelection) {
  auto dropdown = Named<Dropdown>("Skin");
  dropdown->Options = {"Classic", "Neon", "Paper"};
  std::vector<std::string> picked;
  int indexChanges = 0;
  // Joins index and text into one word, so "2Paper" checks both arguments at once.
  dropdown->OnValueChanged = [&](int i, const std::string& text) { picked.push_back(std::to_string(i) + text); };
  engine::Subscription s = dropdown->CurrentIndexChanged.Subscribe([&] { ++indexChanges; });
  DebugListViewWithTabs::TabModels tabs{{"Main", {dropdown}}};
  auto panel = MakePanel();
  panel.BindModelsToTab(tabs);
  engine::Dropdown& shown = *Cell(panel, 0).dropdownView->dropdown;
  EXPECT_EQ(shown.options().size(), 3u);

  // A pick by the player calls OnValueChanged and updates the model, but does not raise
  // CurrentIndexChanged, which is kept for changes made by code.
  shown.Select(2);
  EXPECT_EQ(picked, std::vector<std::string>{"2Paper"});
  EXPECT_EQ(dropdown->CurrentIndex(), 2);
  EXPECT_EQ(indexChanges, 0);

  // The opposite direction: code moves the shown selection and raises CurrentIndexChanged even for
  // an unchanged index, while the player's handler is not called, so picked keeps its one entry.
  dropdown->SetCurrentIndex(1);
  dropdown->SetCurrentIndex(1);  // raised again for the same index
  EXPECT_EQ(indexChanges, 2);
  EXPECT_EQ(shown.value(), 1);
  EXPECT_EQ(picked.size(), 1u);
}

TEST_F(DebugPanelTest, LabelsCopyTheirTextUnlessItIsEmpty) {
  auto withText = std::make_shared<Label>();
  withText->LabelTextFormat = "Id: {0}";
  withText->TextToCopy = "user-17";
  int copied = 0;
  withText->OnCopied = [&] { ++copied; };
  auto empty = std::make_shared<Label>();
  empty->OnCopied = [&] { ++copied; };
  DebugListViewWithTabs::TabModels tabs{{"Main", {withText, empty}}};
  auto panel = MakePanel();
  panel.BindModelsToTab(tabs);
  auto& clipboard = loop_.Service<engine::Clipboard>();
  // A known text makes an unwanted write visible. The label without text is clicked first, so both
  // the clipboard and the shared counter must still be untouched.
  clipboard.set_text("before");
  engine::PointerEventData click;
  Cell(panel, 1).labelView->button->OnPointerClick(click);
  EXPECT_EQ(clipboard.text(), "before");
  EXPECT_EQ(copied, 0);
  // The format wraps the text for display alone: the label reads "Id: user-17", but the click
  // copies plain "user-17".
  EXPECT_EQ(Cell(panel, 0).labelView->label->text(), "Id: user-17");
  Cell(panel, 0).labelView->button->OnPointerClick(click);
  EXPECT_EQ(clipboard.text(), "user-17");
  EXPECT_EQ(copied, 1);
}

}  // namespace
}  // namespace CalMorren::UI::DebugElements
