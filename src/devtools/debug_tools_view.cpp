/*
 * Shows, fills and draws the developer tools window. ToggleVisibility parses the presenter markup
 * into a panel, Bind looks up the elements the window drives, and PopulateListView groups the
 * repository's methods and selects the first category, whose methods RenderDebugMethods turns into
 * elements. Changes only mark the window dirty through Repaint, and LateUpdate then rebuilds the
 * drawing. panel_ owns the tree and the pointers taken by Bind point into it, so Bind has to run
 * on each new tree before the list is filled.
 */
#include "devtools/debug_tools_view.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "devtools/debug_tools_elements.h"
#include "devtools/debug_tools_painter.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/input/input.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/ui_document_reader.h"
#include "platform/standin_ui/stand_in_widgets.h"

namespace devtools {
namespace {

// Above the debug sheet.
constexpr int kSortingOrder = 31000;
constexpr engine::Vector2 kReferenceScreen{1080, 1920};

// Null both when no element has the name and when it is of another type, so callers need one
// check.
template <class T>
T* Named(engine::VisualElement& root, std::string_view name) {
  return dynamic_cast<T*>(root.Q(name));
}

}  // namespace

void DebugToolsView::Update() {
  const auto& input = engine::PlayerLoop::Current().Service<engine::Input>();
  if (input.GetKey(engine::KeyCode::LeftAlt) && input.GetKey(engine::KeyCode::LeftShift) &&
      input.GetKeyUp(engine::KeyCode::D))
    ToggleVisibility();
}

void DebugToolsView::ToggleVisibility() {
  if (IsVisible()) {
    panel_.reset();
    Repaint();
    return;
  }
  // The gate is asked on opening only, and an unset one counts as a refusal.
  if (!allowed || !allowed()) return;
  engine::UIDocumentReader reader;
  RegisterToolsElements(reader);
  // The tree is read before panel_ is made, so markup that fails to parse leaves the window hidden
  // and a later toggle can try again.
  std::unique_ptr<engine::VisualElement> tree;
  try {
    tree = reader.Read(document);
  } catch (const std::invalid_argument& error) {
    engine::Log::Warning(std::string("Bad ") + std::string(kPresenterName) + ": " + error.what());
    return;
  }
  panel_ = std::make_unique<engine::Panel>(kReferenceScreen, kReferenceScreen);
  panel_->SetRoot(std::move(tree));
  Bind();
  if (repository != nullptr) PopulateListView(repository->DebugMethods());
  Repaint();
}

void DebugToolsView::Bind() {
  engine::VisualElement& root = *panel_->root();
  if (auto* documentation = root.Q("documentation")) Show(*documentation, false);
  if (auto* close = Named<ToolsButton>(root, "close_button")) {
    Show(*close, true);
    close->Clicked.Listen([this] { ToggleVisibility(); });
  }
  if (auto* configure = root.Q("configure_button")) Show(*configure, false);
  twoPaneSplitView_ = root.Q("two_pane_view");
  debugMethodsScroll_ = Named<ToolsScrollView>(root, "DebugMethodsScrollView");
  categoriesView_ = Named<ToolsListView>(root, "categories_view");
  if (categoriesView_ != nullptr) {
    categoriesView_->makeItem = [] { return std::make_unique<ToolsLabel>(); };
    categoriesView_->bindItem = [this](engine::VisualElement& element, int index) {
      // The cast relies on makeItem above making ToolsLabels, and the index below on itemsSource
      // coming from Categories(), which keeps the order of debugMethodsByCategory_.
      auto& label = static_cast<ToolsLabel&>(element);
      label.style.fontStyle = engine::FontStyle::Bold;
      label.style.backgroundColor = engine::Color::Clear();
      label.style.padding.left = 12;
      label.set_text(debugMethodsByCategory_[static_cast<std::size_t>(index)].first);
    };
    categoriesView_->selectionChanged.Listen(
        [this](const std::vector<std::string>& selected) { OnListSelectionChanged(selected); });
  }
  playModeWarning_ = root.Q("play_mode_warning");
  if (playModeWarning_ != nullptr) Show(*playModeWarning_, false);
}

// Merges by category: a known one keeps its place and gets the new methods, a new one goes to the
// end. New ones arrive in the map's sorted order, so Level and Ads on the first showing give Ads,
// Level, and a later Coins gives Ads, Level, Coins. The stored pointers aim into `debugMethods`,
// so that vector must not reallocate while they are in use.
void DebugToolsView::PopulateListView(std::vector<DebugMethod>& debugMethods) {
  if (playModeWarning_ != nullptr) Show(*playModeWarning_, false);
  if (twoPaneSplitView_ != nullptr) Show(*twoPaneSplitView_, true);
  std::map<std::string, std::vector<DebugMethod*>> groups;
  for (DebugMethod& method : debugMethods) groups[method.Category()].push_back(&method);
  for (auto& [category, methods] : groups) {
    const auto known =
        std::ranges::find(debugMethodsByCategory_, category, &std::pair<std::string, std::vector<DebugMethod*>>::first);
    if (known != debugMethodsByCategory_.end())
      known->second = std::move(methods);
    else
      debugMethodsByCategory_.emplace_back(category, std::move(methods));
  }
  if (debugMethodsByCategory_.empty()) {
    if (playModeWarning_ != nullptr) Show(*playModeWarning_, true);
    if (twoPaneSplitView_ != nullptr) Show(*twoPaneSplitView_, false);
    return;
  }
  if (categoriesView_ != nullptr) {
    categoriesView_->itemsSource = Categories();
    categoriesView_->Rebuild();
  }
  // Called directly, so the right side is filled without waiting for a tap.
  OnListSelectionChanged({debugMethodsByCategory_.front().first});
}

std::vector<std::string> DebugToolsView::Categories() const {
  std::vector<std::string> categories;
  for (const auto& [category, methods] : debugMethodsByCategory_) categories.push_back(category);
  return categories;
}

void DebugToolsView::OnListSelectionChanged(const std::vector<std::string>& selectedItems) {
  // Cleared first, since RenderDebugMethods appends to what is already there.
  if (debugMethodsScroll_ != nullptr) debugMethodsScroll_->Clear();
  if (selectedItems.empty()) return;
  const auto found = std::ranges::find(debugMethodsByCategory_, selectedItems.front(),
                                       &std::pair<std::string, std::vector<DebugMethod*>>::first);
  if (found != debugMethodsByCategory_.end()) RenderDebugMethods(found->second);
  Repaint();
}

// Groups by category in order of first appearance, unlike the sorted map in PopulateListView:
// methods of B, A, B give B with two, then A with one. A method the renderer returns null for is
// left out, while its group's label stays.
void DebugToolsView::RenderDebugMethods(const std::vector<DebugMethod*>& debugMethods) {
  if (debugMethodsScroll_ == nullptr) return;
  std::vector<std::pair<std::string, std::vector<DebugMethod*>>> groups;
  for (DebugMethod* method : debugMethods) {
    auto group =
        std::ranges::find(groups, method->Category(), &std::pair<std::string, std::vector<DebugMethod*>>::first);
    if (group == groups.end()) group = groups.insert(groups.end(), {method->Category(), {}});
    group->second.push_back(method);
  }
  for (const auto& [category, methods] : groups) {
    debugMethodsScroll_->Add<ToolsLabel>(category).classList().Add("debug-tools-group-label");
    for (DebugMethod* method : methods)
      if (std::unique_ptr<engine::VisualElement> drawn = renderer_.RenderDebugMethod(*method))
        debugMethodsScroll_->Add(std::move(drawn));
  }
}

void DebugToolsView::LateUpdate() {
  if (!dirty_) return;
  // Several Repaint calls before this point cost one redraw. The flag is cleared up front so that
  // a Repaint made during painting is kept for the next pass.
  dirty_ = false;
  if (drawing_ != nullptr) engine::Object::Destroy(drawing_);
  drawing_ = nullptr;
  if (!panel_) return;
  drawing_ = engine::GameObject::Create("DebugToolsDrawing", &gameObject().transform());
  platform::standin_ui::OverlayCanvas(drawing_, kSortingOrder);
  // The order matters: the styles set sizes that the layout depends on, and the painter draws the
  // panel as laid out.
  StyleToolsWindow(*panel_->root());
  panel_->Layout();
  PaintToolsWindow(*panel_, drawing_, [this] { Repaint(); });
}

void DebugToolsView::OnDestroy() { panel_.reset(); }

DebugToolsView* CreateDebugToolsView(DebugMethodRepository& repository, std::function<bool()> allowed) {
  const auto presenter = engine::Resources::Load<engine::TextAsset>(DebugToolsView::kPresenterName);
  // Checked before the object is created, so a missing resource leaves no empty object behind.
  if (!presenter) {
    engine::Log::Warning("Failed to find DebugTools_Runtime_Presenter asset in Resources.");
    return nullptr;
  }
  engine::GameObject* object = engine::GameObject::Create("DebugToolsView");
  engine::GameObject::DontDestroyOnLoad(object);
  auto& view = object->AddComponent<DebugToolsView>();
  // Held as a plain pointer, so the repository has to outlive the view.
  view.repository = &repository;
  view.allowed = std::move(allowed);
  view.document = std::string(presenter->text());
  return &view;
}

}  // namespace devtools
