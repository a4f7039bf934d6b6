#pragma once

#include <string>
#include <vector>

#include "backend/api/i_app_info_provider.h"
#include "devtools/api/base_debug_panel.h"
#include "devtools/api/debug_label.h"
#include "devtools/api/debug_method.h"
#include "devtools/api/debug_method_repository.h"
#include "engine/runtime/event.h"

namespace Calmorren::AppInfo {

// The developer window's "App Info" page: the app's identity, one label
// each; a tap on one of the four ids copies it and marks it selected.
class AppInfoPanel final : public devtools::BaseDebugPanel {
 public:
  static constexpr std::string_view Type = "Calmorren::AppInfo::AppInfoPanel";

  explicit AppInfoPanel(IAppInfoProvider& provider);

  // Puts the label's text on the system clipboard and moves the selection
  // mark to it.
  void CopyOnClick(devtools::DebugLabel& label);

 private:
  devtools::DebugLabel* _previouslySelected = nullptr;
  std::vector<engine::Subscription> taps_;
};

// Adds an AppInfoPanel for the provider the debug method returns.
class AppInfoCustomDataDrawer final : public devtools::DebugMethodDrawer<engine::VisualElement> {
 public:
  using devtools::DebugMethodDrawer<engine::VisualElement>::CreateUi;
  engine::VisualElement& CreateUi(const devtools::DebugMethod& debugMethod, engine::VisualElement& root) override;
};

// The provider's entry in the developer window: "App Info" in the category
// "App Info", drawn by AppInfoCustomDataDrawer. Registers itself when made.
class AppInfoDebug {
 public:
  AppInfoDebug(IAppInfoProvider& provider, devtools::DebugMethodRepository& repository);

  [[nodiscard]] IAppInfoProvider& GetAppInfoProvider() const { return provider_; }
  static std::vector<devtools::DebugMethodAttribute<AppInfoDebug>> DebugMethods();

 private:
  IAppInfoProvider& provider_;
};

}  // namespace Calmorren::AppInfo
