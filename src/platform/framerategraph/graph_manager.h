#pragma once

#include <array>
#include <cstddef>

#include "engine/runtime/component.h"

namespace platform::framerategraph {

// The package's name, as its debug page is titled.
inline constexpr const char* kPackageName = "FPS graph";

// What a module of the overlay does: drawn in one of three sizes, measuring
// without drawing (background) or stopped.
enum class ModuleState { Full, Text, Basic, Background, Off };

// Desktop stand-in of the frame-rate graph overlay: it measures the frame
// rate and the process's memory each frame while its modules are not off.
// It draws nothing in any state; the debug tools switch its modules.
class GraphManager final : public engine::ComponentBase<GraphManager> {
 public:
  // Frames in the running average.
  static constexpr std::size_t kAverageFrames = 120;
  // Memory is read at most this often (seconds of real time).
  static constexpr double kRamInterval = 0.5;

  ModuleState fpsModuleState = ModuleState::Full;
  ModuleState ramModuleState = ModuleState::Full;
  ModuleState audioModuleState = ModuleState::Full;
  ModuleState advancedModuleState = ModuleState::Full;

  // Frames per second of the last frame, and over the last kAverageFrames.
  [[nodiscard]] float CurrentFPS() const { return currentFps_; }
  [[nodiscard]] float AverageFPS() const { return averageFps_; }
  // Megabytes: resident in memory, in use on the native heap, and on a
  // managed heap (none in this process, always 0).
  [[nodiscard]] float ReservedRam() const { return reservedRam_; }
  [[nodiscard]] float AllocatedRam() const { return allocatedRam_; }
  [[nodiscard]] float MonoRam() const { return 0; }

  void Update() override;

 private:
  void SampleFps(double unscaledDelta);
  void SampleRam(double now);

  std::array<float, kAverageFrames> frames_{};
  std::size_t frameCount_ = 0;
  std::size_t nextFrame_ = 0;
  float currentFps_ = 0;
  float averageFps_ = 0;
  float reservedRam_ = 0;
  float allocatedRam_ = 0;
  double nextRamRead_ = 0;
};

}  // namespace platform::framerategraph
