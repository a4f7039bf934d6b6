#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/runtime/component.h"
#include "platform/framerategraph/graph_manager.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace app {

// Records the frame-rate overlay's current and average rate once per frame
// between StartMeasure and EndMeasure, for performance runs. The record is
// one per process, so a run can be started and read from anywhere; the
// overlay's latest readings are kept with it.
class FPSTracker final : public engine::ComponentBase<FPSTracker> {
 public:
  using Clock = std::chrono::system_clock;

  platform::framerategraph::GraphManager* graphManager = nullptr;

  // Keeps the overlay measuring without drawing; nothing while it is off.
  void SetModulesOnBackground();

  // Empties both lists and starts recording.
  static void StartMeasure();
  static void EndMeasure();
  static const std::vector<float>& GetCurrentFPSList();
  static const std::vector<float>& GetAverageFPSList();
  static Clock::time_point GetStartMeasureTime();
  static Clock::time_point GetEndMeasureTime();
  static float GetCurrentFPS();
  static float GetAverageFPS();
  static float GetReservedRam();
  static float GetAllocatedRam();
  static float GetMonoRam();

  void Start() override;
  void Update() override;
  // After the overlay's Update, so the frame's own rate is recorded.
  void LateUpdate() override;

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::int64_t startFrame_ = -1;
  bool backgrounded_ = false;
};

// The run's persistent overlay object, with the tracker on it.
engine::GameObject* CreateFrameRateGraph();

}  // namespace app
