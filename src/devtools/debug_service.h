#pragma once

#include "devtools/api/i_debug_service.h"

namespace devtools {

// The developer menu's host in a build without the debug sheet: the menu
// is never built, so the settings screens hide their debug button, menu
// requests are ignored and the in-level debug buttons stay hidden.
class DebugService final : public IDebugService {
 public:
  [[nodiscard]] bool IsInitialized() const override { return false; }
  void OpenDebugMenu() override {}
  [[nodiscard]] bool ShouldShowGameplayDebugButtons() const override { return false; }
};

}  // namespace devtools
