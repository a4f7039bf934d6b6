#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devtools/api/debug_method_repository.h"
#include "devtools/debug_tools_method_renderer.h"
#include "engine/runtime/component.h"
#include "engine/ui/visual_element.h"

namespace devtools {

class ToolsListView;
class ToolsScrollView;

// The developer tools window: the categories of the registered methods on
// the left, the selected category's methods on the right. Hidden at first;
// Left Alt + Left Shift held while D is released shows and hides it, and so
// does ToggleVisibility. It opens only while `allowed` says so (the same
// gate as the debug menu); hiding is always possible. Every showing reads
// the presenter document afresh and lists the repository again.
class DebugToolsView final : public engine::ComponentBase<DebugToolsView> {
 public:
  static constexpr std::string_view kPresenterName = "DebugTools_Runtime_Presenter";

  DebugToolsView() = default;
  // A copy is hidden and unbound.
  DebugToolsView(const DebugToolsView& other)
      : ComponentBase(other), allowed(other.allowed), repository(other.repository), document(other.document) {}

  std::function<bool()> allowed;
  DebugMethodRepository* repository = nullptr;
  // The presenter's markup.
  std::string document;

  void ToggleVisibility();
  [[nodiscard]] bool IsVisible() const { return panel_ != nullptr; }
  // The bound tree while shown, else null.
  [[nodiscard]] engine::VisualElement* Root() const { return panel_ ? panel_->root() : nullptr; }
  [[nodiscard]] engine::Panel* Panel() const { return panel_.get(); }

  void PopulateListView(std::vector<DebugMethod>& debugMethods);
  void RenderDebugMethods(const std::vector<DebugMethod*>& debugMethods);
  void OnListSelectionChanged(const std::vector<std::string>& selectedItems);
  [[nodiscard]] std::vector<std::string> Categories() const;

  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Bind();
  void Repaint() { dirty_ = true; }

  std::unique_ptr<engine::Panel> panel_;
  std::vector<std::pair<std::string, std::vector<DebugMethod*>>> debugMethodsByCategory_;
  DebugToolsMethodRenderer renderer_;
  ToolsScrollView* debugMethodsScroll_ = nullptr;
  ToolsListView* categoriesView_ = nullptr;
  engine::VisualElement* playModeWarning_ = nullptr;
  engine::VisualElement* twoPaneSplitView_ = nullptr;
  engine::GameObject* drawing_ = nullptr;
  bool dirty_ = false;
};

// The run's window, kept across scenes; none, with a warning, when the
// presenter resource is missing.
DebugToolsView* CreateDebugToolsView(DebugMethodRepository& repository, std::function<bool()> allowed);

}  // namespace devtools
