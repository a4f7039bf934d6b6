// Per-frame cost of a full board of bottle views: water parameters, the
// colour-map flush and the water and stream shaders' geometry, with two
// pours running.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/tween/tween_manager.h"
#include "puzzle/animation/regular_bottle_view.h"
#include "puzzle/view/colors_map_service.h"

namespace {

using engine::Vector3;

// The neck position is read once, so the pour aims at where the destination stands now. The
// surface callback keeps a reference to the destination, which has to outlive the animation.
void StartPour(puzzle::RegularBottleView& source, puzzle::RegularBottleView& destination) {
  const Vector3 neck = destination.BottleView->NeckPivot().position();
  source.WaterPourAnimation->SetTargetFillAmount(0.25f, 1)
      .SetTargetWaterFillAnimation(*destination.WaterFillAnimation)
      .SetStartPosition(source.transform().localPosition())
      .SetTargetPosition(neck)
      .SetDestinationWaterSurface(destination.transform(),
                                  [&destination, neck] { return destination.WaterView->GetSurfaceWorldPosition(neck); })
      .SetLiquidColor(engine::Color{1, 0.5f, 0, 1});
  // The task is detached instead of awaited, so two pours can run side by side while the benchmark
  // steps the frames.
  source.WaterPourAnimation->Play({}).Forget();
}

void BM_SixteenBottlesTwoPours(benchmark::State& state) {
  engine::PlayerLoop loop;
  auto& render = loop.Service<engine::RenderSystem>();
  render.set_screen_size({1080, 1920});
  auto* camera = engine::GameObject::Create("Camera");
  camera->transform().set_position({0, 0, -10});
  camera->AddComponent<engine::Camera>().set_orthographicSize(10);
  puzzle::ColorsMapService colors;
  std::vector<puzzle::RegularBottleView*> bottles;
  for (int i = 0; i < 16; ++i) {
    auto* root = puzzle::BuildRegularBottleView(nullptr, i % 3);
    // The bottles form a grid of four columns and four rows. The row comes from an integer
    // division made before the cast: bottle 5 is in column 1 and row 1, at x -1.5 and y -3.5.
    root->transform().set_position({static_cast<float>(i % 4) * 2.5f - 4, static_cast<float>(i / 4) * 4.5f - 8, 0});
    auto* view = root->GetComponent<puzzle::RegularBottleView>();
    auto& column = colors.Create(view->WaterView->SharedMaterial());
    column.SetColors(std::vector<engine::Color>{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
    // Each bottle creates a column of its own in the colour map, and the offset tells its water
    // view which one to read.
    view->WaterView->SetColorsColumn(column.XOffset());
    view->WaterView->SetColorsCount(4);
    view->WaterView->SetFillAmount(0.75f);
    bottles.push_back(view);
  }
  // One frame outside the timing takes the first-frame work of the new views.
  loop.StepFrame(1.0 / 60);
  int frame = 0;
  for (auto _ : state) {
    // Both pours start again every 180 frames, which is three seconds of game time, beginning with
    // the first measured frame. The two pairs share no bottle.
    if (frame % 180 == 0) {
      StartPour(*bottles[0], *bottles[1]);
      StartPour(*bottles[8], *bottles[10]);
    }
    // One bottle a frame, in turn, has a water parameter set, so this work goes on between pours
    // too. A given bottle comes round every 16 frames.
    bottles[frame % 16]->WaterView->SetAnimateValue(0.5f);
    loop.StepFrame(1.0 / 60);
    benchmark::DoNotOptimize(render.BuildFrame().vertices().size());
    ++frame;
  }
}
BENCHMARK(BM_SixteenBottlesTwoPours)->Unit(benchmark::kMicrosecond);

}  // namespace
