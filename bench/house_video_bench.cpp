// What a house video ad costs on the main thread: one second of the 10 s
// house-ad video at 60 display frames, decoded on game time into the
// screen-sized texture of its full-screen view, with and without the
// software render of each frame. "frame" is the CPU time per display frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "ads/calmorren/calmorren_ads_canvas.h"
#include "ads/calmorren/video_canvas.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/video/video_player.h"

namespace {

constexpr int kFramesPerSecond = 60;

const std::string& SwingVideo() {
  static const std::string path =
      (std::filesystem::path(GLIMO_SOURCE_DIR) / "tools/backend/ads/videos/swing.mp4").string();
  return path;
}

// args: screen width, height, and whether each frame is rasterised.
void BM_HouseVideoSecond(benchmark::State& state) {
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  const bool rasterise = state.range(2) != 0;
  // Unrasterised, a frame ends with its draw list, as in a headless run.
  const auto backend = engine::SoftwareRenderBackend::Create(
      static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
      rasterise ? engine::SoftwareRenderBackend::Rasterize::EveryFrame : engine::SoftwareRenderBackend::Rasterize::OnRead);
  if (!backend) {
    state.SkipWithError("no software renderer");
    return;
  }
  auto& render = loop.Service<engine::RenderSystem>();
  render.set_screen_size(backend->size());
  render.set_backend(backend.get());
  auto* canvas = ads::BuildCalmorrenAdsCanvas(nullptr)->GetComponent<ads::VideoCanvas>();
  canvas->Play(SwingVideo(), 2);
  loop.StepFrame(0);
  for (auto _ : state) {
    // Each second starts the video again: the open is part of the cost.
    canvas->videoPlayer()->Play();
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
      loop.StepFrame(1.0 / kFramesPerSecond);
    }
  }
  state.counters["frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFramesPerSecond,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["decoded"] = static_cast<double>(canvas->videoPlayer()->frame());
}
BENCHMARK(BM_HouseVideoSecond)
    ->ArgNames({"width", "height", "raster"})
    ->Args({540, 960, 0})
    ->Args({1080, 1920, 0})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
