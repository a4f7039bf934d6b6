#include "devtools/debug_tools_elements.h"

#include "engine/ui/ui_document_reader.h"

namespace devtools {

void Show(engine::VisualElement& element, bool shown) {
  element.style.display = shown ? engine::DisplayStyle::Flex : engine::DisplayStyle::None;
}

bool IsShown(const engine::VisualElement& element) { return element.style.display != engine::DisplayStyle::None; }

ToolsScrollView::ToolsScrollView() : content_(&HierarchyAdd(std::make_unique<engine::VisualElement>())) {
  content_->name = "unity-content-container";
}

void ToolsScrollView::Clear() {
  while (!content_->hierarchy().empty()) content_->hierarchy().back()->RemoveFromHierarchy();
}

void ToolsListView::Rebuild() {
  while (!hierarchy().empty()) hierarchy().back()->RemoveFromHierarchy();
  selected_ = -1;
  for (int i = 0; i < static_cast<int>(itemsSource.size()); ++i) {
    engine::VisualElement& row = HierarchyAdd(makeItem ? makeItem() : std::make_unique<engine::VisualElement>());
    if (bindItem) bindItem(row, i);
  }
}

void ToolsListView::Select(int index) {
  if (index < 0 || index >= static_cast<int>(itemsSource.size())) return;
  selected_ = index;
  selectionChanged.Raise(std::vector<std::string>{itemsSource[static_cast<std::size_t>(index)]});
}

void RegisterToolsElements(engine::UIDocumentReader& reader) {
  reader.Register("VisualElement", [] { return std::make_unique<ToolsElement>(); });
  reader.Register("Label", [] { return std::make_unique<ToolsLabel>(); });
  reader.Register("Button", [] { return std::make_unique<ToolsButton>(); });
  reader.Register("ScrollView", [] { return std::make_unique<ToolsScrollView>(); });
  reader.Register("ListView", [] { return std::make_unique<ToolsListView>(); });
  reader.Register("TwoPaneSplitView", [] { return std::make_unique<ToolsSplitView>(); });
}

}  // namespace devtools
