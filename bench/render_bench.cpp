// What a frame costs with the software renderer (the headless path), from
// building the draw list to the last triangle: sprites alone, and sprites
// with text labels on a screen canvas.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/shape_painter.h"
#include "engine/render/software_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

namespace {

using namespace engine;

constexpr int kLabels = 20;

// A loop drawing onto a portrait software frame buffer through one camera.
class SoftwareFrame {
 public:
  SoftwareFrame() : backend_(SoftwareRenderBackend::Create(540, 960)) {
    if (!backend_) return;
    RenderSystem& render = loop_.Service<RenderSystem>();
    render.set_screen_size(backend_->size());
    render.set_backend(backend_.get());
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().set_position({0, 0, -10});
    camera->AddComponent<Camera>().set_orthographicSize(4.8f);
  }

  [[nodiscard]] bool ready() const { return backend_ != nullptr; }
  void Step() { loop_.StepFrame(1.0 / 60); }

  // `count` coin sprites in a grid, spread over the sorting layers.
  void AddSprites(int count) {
    auto texture = Texture2D::Create(64, 64);
    shape_painter::Circle(*texture, {32, 32}, 28, Color::FromHex("#FACC15"), 4, Color::FromHex("#CA8A04"));
    texture->Apply();
    const auto sprite = Sprite::Create(texture, 100);
    const char* layers[] = {"Default", "Bottle", "Selection", "Orders"};
    for (int i = 0; i < count; ++i) {
      GameObject* object = GameObject::Create("sprite");
      object->transform().set_position(
          {static_cast<float>(i % 20) * 0.27f - 2.6f, static_cast<float>(i / 20) * 0.37f - 4.5f, 0});
      auto& renderer = object->AddComponent<SpriteRenderer>();
      renderer.set_sprite(sprite);
      renderer.set_sortingLayerName(layers[i % 4]);
      renderer.set_sortingOrder(i % 7);
    }
  }

  // Labels in a 4 × 5 grid on an overlay canvas.
  std::vector<TextLabel*> AddLabels(int count) {
    GameObject* canvas = GameObject::Create("Canvas");
    auto& canvas_rect = canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>().set_sortingLayerName("UI");
    std::vector<TextLabel*> labels;
    for (int i = 0; i < count; ++i) {
      GameObject* object = GameObject::Create("label", &canvas_rect);
      auto& rect = object->AddComponent<RectTransform>();
      rect.set_sizeDelta({120, 48});
      rect.set_anchoredPosition({static_cast<float>(i % 4) * 130 - 195, static_cast<float>(i / 4) * 150 - 300});
      auto& label = object->AddComponent<TextLabel>();
      label.set_text("Level " + std::to_string(i + 1));
      label.set_fontSize(28);
      label.set_alignment(TextAnchor::MiddleCenter);
      labels.push_back(&label);
    }
    return labels;
  }

 private:
  PlayerLoop loop_;
  std::unique_ptr<SoftwareRenderBackend> backend_;
};

void BM_SoftwareFrameOfSprites(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  SoftwareFrame frame;
  if (!frame.ready()) {
    state.SkipWithError("no software renderer");
    return;
  }
  frame.AddSprites(count);
  for (auto _ : state) frame.Step();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SoftwareFrameOfSprites)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// 500 sprites and 20 labels; with a non-zero argument every label's text
// changes each frame (a counter), so each label lays out and renders its
// glyphs again.
void BM_SoftwareFrameOfSpritesAndLabels(benchmark::State& state) {
  const bool changing = state.range(0) != 0;
  SoftwareFrame frame;
  if (!frame.ready()) {
    state.SkipWithError("no software renderer");
    return;
  }
  frame.AddSprites(500);
  const std::vector<TextLabel*> labels = frame.AddLabels(kLabels);
  int tick = 0;
  for (auto _ : state) {
    if (changing)
      for (TextLabel* label : labels) label->set_text(std::to_string(++tick));
    frame.Step();
  }
  state.SetItemsProcessed(state.iterations() * (500 + kLabels));
}
BENCHMARK(BM_SoftwareFrameOfSpritesAndLabels)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
