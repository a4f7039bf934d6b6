#pragma once

#include <memory>
#include <string_view>

#include "devtools/api/visual_tree_asset_loader.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/visual_element.h"

namespace devtools {

// A panel of the developer window: its content is a copy of the template
// registered for the panel's class (`panelType`, the class's full name),
// found by the current loop's loader; with no template it stays empty.
class BaseDebugPanel : public engine::VisualElement {
 protected:
  explicit BaseDebugPanel(std::string_view panelType) {
    const auto& loader = engine::PlayerLoop::Current().Service<VisualTreeAssetLoader>();
    if (std::unique_ptr<engine::VisualElement> tree = loader.LoadAsset(panelType)) Add(std::move(tree));
  }
};

}  // namespace devtools
