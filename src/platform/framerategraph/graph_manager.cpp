#include "platform/framerategraph/graph_manager.h"

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define GLIMO_SANITIZER_ALLOCATOR 1
#endif
#endif

#include "engine/runtime/player_loop.h"
#include "platform/telemetry/desktop_telemetry_plug_ins.h"

namespace platform::framerategraph {
namespace {

constexpr float kMegabyte = 1024.0f * 1024.0f;

// Bytes in use on the heap, from whichever allocator runs the process.
std::size_t HeapInUse() {
#ifdef GLIMO_SANITIZER_ALLOCATOR
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace

void GraphManager::Update() {
  const engine::Time& time = engine::PlayerLoop::Current().time();
  if (fpsModuleState != ModuleState::Off) SampleFps(time.unscaled_delta_time());
  if (ramModuleState != ModuleState::Off) SampleRam(time.unscaled_time());
}

void GraphManager::SampleFps(double unscaledDelta) {
  // A frame of no length (the first, or a stepped test) has no rate.
  if (unscaledDelta <= 0) return;
  currentFps_ = static_cast<float>(1.0 / unscaledDelta);
  frames_[nextFrame_] = currentFps_;
  nextFrame_ = (nextFrame_ + 1) % kAverageFrames;
  if (frameCount_ < kAverageFrames) ++frameCount_;
  // Summed afresh: a running sum would drift over a long run.
  float sum = 0;
  for (std::size_t i = 0; i < frameCount_; ++i) sum += frames_[i];
  averageFps_ = sum / static_cast<float>(frameCount_);
}

void GraphManager::SampleRam(double now) {
  if (now < nextRamRead_) return;
  nextRamRead_ = now + kRamInterval;
  reservedRam_ = static_cast<float>(telemetry::ReadProcessUsedMemory()) / kMegabyte;
  allocatedRam_ = static_cast<float>(HeapInUse()) / kMegabyte;
}

}  // namespace platform::framerategraph
