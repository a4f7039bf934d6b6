// What a frame of sprites costs with the software renderer (the headless
// path), from building the draw list to the last triangle.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/shape_painter.h"
#include "engine/render/software_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/random.h"
#include "engine/runtime/transform.h"

namespace {

using namespace engine;

void BM_SoftwareFrameOfSprites(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto backend = SoftwareRenderBackend::Create(540, 960);
  if (!backend) {
    state.SkipWithError("no software renderer");
    return;
  }
  PlayerLoop loop;
  RenderSystem& render = loop.Service<RenderSystem>();
  render.set_screen_size(backend->size());
  render.set_backend(backend.get());
  GameObject* camera = GameObject::Create("Camera");
  camera->transform().set_position({0, 0, -10});
  camera->AddComponent<Camera>().set_orthographicSize(4.8f);

  auto texture = Texture2D::Create(64, 64);
  shape_painter::Circle(*texture, {32, 32}, 28, Color::FromHex("#FACC15"), 4, Color::FromHex("#CA8A04"));
  texture->Apply();
  const auto sprite = Sprite::Create(texture, 100);
  const char* layers[] = {"Default", "Bottle", "Selection", "Orders"};
  for (int i = 0; i < count; ++i) {
    GameObject* object = GameObject::Create("sprite");
    object->transform().set_position({static_cast<float>(i % 20) * 0.27f - 2.6f, static_cast<float>(i / 20) * 0.37f - 4.5f, 0});
    auto& renderer = object->AddComponent<SpriteRenderer>();
    renderer.set_sprite(sprite);
    renderer.set_sortingLayerName(layers[i % 4]);
    renderer.set_sortingOrder(i % 7);
  }
  for (auto _ : state) loop.StepFrame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SoftwareFrameOfSprites)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
