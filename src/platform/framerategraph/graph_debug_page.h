#pragma once

#include <string>

#include "engine/async/periodic_delay.h"
#include "engine/runtime/object_ref.h"
#include "platform/debugsheet/debug_page.h"
#include "platform/framerategraph/graph_manager.h"

namespace platform::framerategraph {

// The graph package's page of the debug sheet: its readings, refreshed
// while the page is open, and a row per module that steps the module
// through its states.
class GraphDebugPage final : public debugsheet::DebugPageBase {
 public:
  // The graph the page reads and switches; set by whoever opens the page.
  engine::ObjectRef<GraphManager> graphManager;

  [[nodiscard]] std::string Title() const override { return kPackageName; }
  engine::Task<> Initialize() override;

  // The readings' rows as they read now.
  [[nodiscard]] std::string FpsText() const;
  [[nodiscard]] std::string RamText() const;

 private:
  engine::Task<> RefreshReadings();
  void AddModuleRow(const char* name, ModuleState GraphManager::*module);

  int fpsItem_ = 0;
  int ramItem_ = 0;
  // Destroyed with the page, and with it a refresh waiting on it.
  engine::PeriodicDelay refresh_{GraphManager::kRamInterval, engine::DelayType::Unscaled};
};

// Full, Text, Basic, Background, Off, then Full again.
[[nodiscard]] ModuleState NextState(ModuleState state);
[[nodiscard]] const char* StateName(ModuleState state);

}  // namespace platform::framerategraph
