#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "flow/api/i_asset_source.h"

namespace flow {

// One state of the app flow. A layer calls, on each visit: Load, Enter,
// Tick every frame while the layer is on the stack (suspended too),
// Suspend / Resume around layers pushed over it, then Exit and Unload.
// States never call the machine: they fire triggers.
class AppState {
 public:
  explicit AppState(std::vector<std::shared_ptr<IAssetSource>> prefabs = {}) : _prefabs(std::move(prefabs)) {}
  AppState(const AppState&) = delete;
  AppState& operator=(const AppState&) = delete;
  virtual ~AppState() = default;

  // Makes every asset source's instance, in list order.
  virtual engine::Task<> Load() {
    for (const auto& source : _prefabs) co_await source->GetInstanceAsync();
  }
  virtual engine::Task<> Enter() = 0;
  virtual void Tick(float /*deltaTime*/) {}
  virtual void Suspend() {}
  virtual void Resume() {}
  virtual engine::Task<> Exit() = 0;
  // Destroys what each asset source keeps, in list order.
  virtual engine::Task<> Unload() {
    for (const auto& source : _prefabs) source->DestroyInstance(nullptr);
    return engine::Task<>::CompletedTask();
  }

 protected:
  std::vector<std::shared_ptr<IAssetSource>> _prefabs;
};

}  // namespace flow
