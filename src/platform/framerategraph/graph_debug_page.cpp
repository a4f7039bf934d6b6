/*
 * Builds the rows of the graph's debug page and keeps them in step with the graph manager.
 * Initialize adds the rows and starts a loop that rewrites the two readings, while a tap on a
 * module row changes the manager's own state field. The graph may vanish while the page is open,
 * so the code that runs later tests the reference again.
 */
#include "platform/framerategraph/graph_debug_page.h"

#include <fmt/format.h>

namespace platform::framerategraph {

ModuleState NextState(ModuleState state) {
  switch (state) {
    case ModuleState::Full: return ModuleState::Text;
    case ModuleState::Text: return ModuleState::Basic;
    case ModuleState::Basic: return ModuleState::Background;
    case ModuleState::Background: return ModuleState::Off;
    case ModuleState::Off: return ModuleState::Full;
  }
  // Reached only by a value outside the enumerators, which restarts the cycle.
  return ModuleState::Full;
}

const char* StateName(ModuleState state) {
  switch (state) {
    case ModuleState::Full: return "Full";
    case ModuleState::Text: return "Text";
    case ModuleState::Basic: return "Basic";
    case ModuleState::Background: return "Background";
    case ModuleState::Off: return "Off";
  }
  return "";
}

engine::Task<> GraphDebugPage::Initialize() {
  if (!graphManager) {
    AddLabel("No frame-rate graph in the scene");
    return engine::Task<>::CompletedTask();
  }
  fpsItem_ = AddLabel("FPS", FpsText());
  ramItem_ = AddLabel("RAM (MB)", RamText());
  AddModuleRow("FPS module", &GraphManager::fpsModuleState);
  AddModuleRow("RAM module", &GraphManager::ramModuleState);
  AddModuleRow("Audio module", &GraphManager::audioModuleState);
  AddModuleRow("Advanced module", &GraphManager::advancedModuleState);
  // Started last because the loop needs both row ids, and not awaited because it runs as long as
  // the graph exists.
  RefreshReadings().Forget();
  return engine::Task<>::CompletedTask();
}

std::string GraphDebugPage::FpsText() const {
  if (!graphManager) return {};
  return fmt::format("{:.1f} now / {:.1f} average", graphManager->CurrentFPS(), graphManager->AverageFPS());
}

std::string GraphDebugPage::RamText() const {
  if (!graphManager) return {};
  return fmt::format("{:.1f} reserved / {:.1f} heap", graphManager->ReservedRam(), graphManager->AllocatedRam());
}

engine::Task<> GraphDebugPage::RefreshReadings() {
  while (graphManager) {
    // The wait comes first since the rows were just made with current text. If the graph goes
    // during it, both readings turn blank once and the loop ends.
    co_await refresh_.Next();
    for (const auto& [id, text] : {std::pair{fpsItem_, FpsText()}, std::pair{ramItem_, RamText()}})
      if (debugsheet::DebugItem* item = Item(id)) item->subText = text;
    Reload();
  }
}

void GraphDebugPage::AddModuleRow(const char* name, ModuleState GraphManager::*module) {
  const int id = AddButton(name, {}, StateName((*graphManager).*module));
  // The row is looked up by id at each tap instead of keeping a pointer to it. The member pointer
  // picks the module, so one handler serves them all.
  Item(id)->onClick = [this, id, module] {
    if (!graphManager) return;
    ModuleState& state = (*graphManager).*module;
    state = NextState(state);
    Item(id)->subText = StateName(state);
    RefreshItem(id);
  };
}

}  // namespace platform::framerategraph
